#pragma once

#include "settings/MedioPago.h"

#include <QDialog>
#include <QList>
#include <QString>

class MatrizBotones;

// "Medios de Pago": one button per payment method, the first one proposed on a light-green copy of
// its button. `NombreMedioPago()` is the caption pressed, empty when the window was closed without a
// choice.
class dlgMediosPago : public QDialog
{
    Q_OBJECT
public:
    explicit dlgMediosPago(QWidget* parent = nullptr);
    // Builds the buttons from these methods (the settings' list when the dialog is made).
    void cargar(const QList<MedioPago>& medios);
    const QString& NombreMedioPago() const { return m_medio; }
    MatrizBotones* matriz() const { return BtnMedioPago; }

private:
    MatrizBotones* BtnMedioPago;
    QString m_medio;
};
