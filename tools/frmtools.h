// The "Tools" window.
#pragma once

#include <QWidget>

class TfrmTools : public QWidget
{
    Q_OBJECT
public:
    TfrmTools();
};

extern TfrmTools *frmTools;
