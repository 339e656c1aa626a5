// The "Generate Beacon - Bulletin MSG" window.
#pragma once

#include <QWidget>

class TfrmBulletin : public QWidget
{
    Q_OBJECT
public:
    TfrmBulletin();
};

extern TfrmBulletin *frmBulletin;
