// The "Generate Beacon Status Message" window.
#pragma once

#include <QWidget>

class Tfrmstatusmsg : public QWidget
{
    Q_OBJECT
public:
    Tfrmstatusmsg();
};

extern Tfrmstatusmsg *frmstatusmsg;
