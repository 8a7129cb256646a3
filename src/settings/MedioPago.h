#pragma once

#include <QImage>
#include <QString>

// One payment method, read from a settings row whose key begins with "Medios de Pago".
struct MedioPago {
    QString Nombre;       // the row's key
    QString Descripcion;  // the method's name, as the payment screens show it
    bool Visible = false; // the method is active
    QString Vr;           // order code, a number as text; identifies the method
    double Vr2 = 0;       // discount percent
    QString Usuario;      // to whom a payment is charged: "CLIENTE" or staff jobs, each followed by ", "
    QImage Imagen;        // the button's picture; null when the method has none
    QString acceso;       // "X" when marked for cashier access
};
