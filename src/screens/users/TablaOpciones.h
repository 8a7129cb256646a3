#pragma once

#include <QList>
#include <QString>

#include <functional>

class QWidget;

// The option dispatcher's vocabulary: one row per menu caption, saying whether the caption shows a
// sub-menu, opens a screen or logs out. A screen row names the screen (its single instance is kept
// under that name) and how to build it; a screen that is not part of the program yet has no builder
// and its caption shows a short notice instead. A few rows without caption are screens the start
// screen opens by other means (its top-bar pictures, the waiter station's order screen).
class TablaOpciones
{
public:
    enum class Accion { SubMenu, Pantalla, CerrarSesion };
    using Fabrica = std::function<QWidget*()>;
    // Asked before a screen is opened; it tells the user why when it refuses.
    using Condicion = std::function<bool()>;

    struct Fila {
        QString caption;
        Accion accion = Accion::Pantalla;
        QString pantalla;
        Fabrica fabrica;
        Condicion condicion;
    };

    // The row of the caption, compared exactly (letter case included); nullptr for an unknown one
    // and for the empty caption.
    static const Fila* buscar(const QString& caption);
    static const QList<Fila>& filas();

    // How the named screen is built; empty while the screen is not available.
    static Fabrica fabrica(const QString& pantalla);
    // Sets the builder of every row of the named screen and returns the one it had (tests put a
    // stand-in in place of a screen and restore it afterwards).
    static Fabrica reemplazar(const QString& pantalla, Fabrica fabrica);

    // "La opción «Kardex» aún no está disponible en esta versión."
    static QString avisoNoDisponible(const QString& caption);
};
