#pragma once

#include <QString>
#include <QStringList>

// The printers installed on this station, as the platform lists them. The program binds the real
// list (ListaImpresorasQt); tests bind a fake so that the printer rows can be checked without CUPS.
class ListaImpresoras
{
public:
    virtual ~ListaImpresoras() = default;

    // Device names of the installed printers, in the platform's order.
    virtual QStringList nombres() const = 0;
    // Device name of the station's default printer; empty text when there is none.
    virtual QString predeterminada() const = 0;

    // The first installed printer; empty text when none is installed.
    QString primera() const;
    // Position of the printer whose device name equals `nombre` exactly (case counts); -1 when it is
    // not installed.
    int indiceDe(const QString& nombre) const;

    // The choice offered beside the installed printers that keeps a route's documents as PDF files in
    // the station's PDF folder; a station without printers has nothing else to choose.
    static QString opcionCarpetaPdf() { return QStringLiteral("Carpeta PDF"); }

    // The list every caller uses: the one bound, or the platform's own when none is.
    static const ListaImpresoras& instalada();
    // Binds the list; nullptr returns to the platform's own.
    static void vincular(const ListaImpresoras* lista);
};
