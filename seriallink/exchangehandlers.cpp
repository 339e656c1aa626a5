// The main window's read and upload handlers.
#include "app/frmprincipal.h"
#include "seriallink/serialcomponent.h"

void TfrmPrincipal::serialRxData() { Memo1.append(serial->readAll()); }
void TfrmPrincipal::btReadSerialClick() { }
void TfrmPrincipal::btUploadSerialClick() { }
