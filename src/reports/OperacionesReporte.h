#pragma once

#include <QList>
#include <QString>

// How each printed report opens and closes, as data: whether it tests the printer, which printer
// and font it takes, and the lines that stand before and after its body. The report frame
// (MarcoReporte) reads a report's row; the report itself prints only its body.
namespace OperacionReporte
{

// Step 1: whether the report first asks the current printer if it answers. When it does not, the
// report prints nothing and shows nothing.
enum class Prueba {
    No,
    Si,       // before the report reads its data
    TrasLeer, // after it has read its data
};

// Step 2: which printer becomes current.
enum class Impresora {
    Actual,   // none is chosen: the report prints on whatever printer is current
    Factura,  // the invoice printer (role "Factura")
    Facturas, // the invoice printer through the role "Facturas"
    Primera,  // the first printer of the installed list
};

// Step 3: the font.
enum class Fuente {
    Ninguna,
    F1, // bold off, size 10, "Courier 14 CPI"
    F2, // size 10, then "Courier 14 CPI"
    F3, // size 10 only
    F4, // "Courier 14 CPI", then size 10
};

// One line (or one setting) of an opening or a closing.
enum class Paso {
    Encabezado,     // E: the establishment header with the business date and the time
    NombreNit,      // N: establishment name, then identification number, centred
    CentradoNombre, // C: the establishment name centred by a tab stop
    CentradoTitulo, // C: the title centred by a tab stop
    Blanco,         // an empty line
    UsuarioNombre,  // the current user's full name
    UsuarioNick,    // the current user's short name
    Titulo,         // the title, upper-cased, word-wrapped on 40 columns and centred
    TituloLiteral,  // the title exactly as written, from column 1
    Reloj,          // K: time, then "Fecha " and the date from column 22
    Regla,          // 35 "="
    FechaNegocio,   // the business date as printed
    Propio,         // the report's own line (a date range, the title lines of a list...)
    Negrita,        // bold on
    Tamano10,       // size 10, bold off
    Creditos,       // the credit block
    Punto,          // a line "."
};

struct PasoReporte {
    Paso paso;
    int veces = 1;
};

struct Operacion {
    QString nombre;
    Prueba prueba = Prueba::No;
    Impresora impresora = Impresora::Factura;
    Fuente fuente = Fuente::F2;
    // The font goes after the opening lines instead of before them.
    bool fuenteTrasApertura = false;
    QString titulo;
    QList<PasoReporte> apertura;
    QList<PasoReporte> cierre; // the document is ended after these
};

// Every report operation, one row each.
const QList<Operacion>& operaciones();
// The row of a report by its operation name ("CuadreCaja"); std::out_of_range for a name without one.
const Operacion& operacion(const QString& nombre);

} // namespace OperacionReporte
