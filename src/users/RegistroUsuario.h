#pragma once

#include <QImage>
#include <QString>

// One PW row in memory, passed by value between the user store and the screens.
// An empty record has empty texts, zeros and no picture.
struct RegistroUsuario {
    int idTercero = 0;
    int IdEmpleado = 0;
    QString nombre;
    QString Documento;
    QString pw;
    QString nick;
    QString acceso;
    QString labor;
    QString lugar;
    QString Fecha;
    double Base = 0.0;
    QImage Imagen;
    QString Telefono;
    QString Direccion;
};
