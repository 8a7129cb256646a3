#pragma once

#include <QDialog>

class DireccionesRed;
class QLabel;

// "Red Tablet": the address to type into a tablet so that it reaches this station's web service for
// tablets (an outside program listening on port 8080).
class dlgRedTablet : public QDialog
{
    Q_OBJECT
public:
    explicit dlgRedTablet(QWidget* parent = nullptr);
    // With the machine's addresses given (tests).
    dlgRedTablet(const DireccionesRed& red, QWidget* parent = nullptr);

    // "192.168.1.20:8080"; a text saying so when the machine has no address on a network.
    static QString direccionTablet(const DireccionesRed& red);

private:
    QLabel* lblIp = nullptr;
};
