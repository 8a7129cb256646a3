#pragma once

#include <QIcon>
#include <QPointer>
#include <QString>
#include <QWidget>

// What the notification area is told about one icon. The flags say which fields a call applies.
struct RegistroNotificacion {
    enum Bandera { Mensaje = 1, Icono = 2, Tooltip = 4, Globo = 16 };
    // Room of the text fields, the closing zero included.
    static constexpr int kTooltip = 128;
    static constexpr int kTextoGlobo = 256;
    static constexpr int kTituloGlobo = 64;

    QPointer<QWidget> ventana;
    int identificador = 0;
    int banderas = 0;
    int mensaje = 0; // the owner's callback message (512, mouse movement)
    QIcon icono;
    QString tooltip;
    QString textoGlobo;
    int tiempoGlobo = 0; // milliseconds
    QString tituloGlobo;
    int iconoGlobo = 0; // 0 none, 1 information, 2 warning, 3 error
};
