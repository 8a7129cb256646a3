#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// One button of the start screen's menu: its caption and the number of its picture.
struct EntradaMenu {
    QString caption;
    int icono = 0;

    bool operator==(const EntradaMenu&) const = default;
};

// An ordered map from caption to picture number: the order is the order of the buttons.
using MapaMenu = QList<EntradaMenu>;

// The two-level touch menu of the logged-in user, decided once per login from the rights of
// UsuarioActual: the top entries and, under the caption of each entry that opens one, the entries
// of its sub-menu (the statistics entries have a third level kept the same way).
struct MenuUsuario {
    MapaMenu MenuPrincipal;
    QHash<QString, MapaMenu> SubMenus;

    // Reads the rights of UsuarioActual, ModoFuncionamiento and, only for a user who may register
    // the opening balance before the first sale alone, the day's sales.
    static MenuUsuario construir();

    static QStringList captions(const MapaMenu& mapa);
};
