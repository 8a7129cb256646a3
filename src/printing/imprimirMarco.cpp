// The frame every roll printout shares: printer choice, the print-line helpers, the header and the
// closing block.
#include "printing/imprimir.h"

#include "foundation/base/Reloj.h"
#include "foundation/base/Utilidades.h"
#include "printing/FabricaImpresorasQt.h"
#include "printing/ObjetoImpresora.h"
#include "settings/DAO_XX0100.h"
#include "settings/ListaImpresoras.h"
#include "settings/VariablesGlobales.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace
{
const QString kDocumento = QStringLiteral("Courier 14 CPI");
constexpr int kAnchoDocumento = 40;
constexpr int kAnchoRegla = 35;

// A text cut at single blanks, so that two blanks in a row give an empty word.
QStringList palabras(const QString& texto)
{
    return texto.split(QLatin1Char(' '));
}
} // namespace

// One printer object serves the whole program, so a device or font chosen by one method stays in
// force for the calls that follow until another sets it.
ObjetoImpresora& imprimir::impresora()
{
    return ObjetoImpresora::global();
}

// ---- Printer choice ----

int imprimir::BuscarImpresora(const QString& rol)
{
    // Turns a role into a list index or one of two special values, meant to be passed to
    // SeleccionarImpresora. Any role other than "Comanda" uses the invoice setting. The setting is
    // tried as a folder, then as the PDF option, then as a printer name, and at last the default
    // printer is taken.
    const bool comanda = rol == QStringLiteral("Comanda");
    // The invoice setting may hold a folder path instead of a printer name; the order ticket
    // setting is not looked at this way.
    if (!comanda && !ImprimirFacturaEn.isEmpty() && QFileInfo(ImprimirFacturaEn).isDir())
        return kIndiceCarpeta;
    const QString nombre = comanda ? ImprimirComandaEn : ImprimirFacturaEn;
    if (nombre == ListaImpresoras::opcionCarpetaPdf())
        return kIndicePdf;
    const int indice = ListaImpresoras::instalada().indiceDe(nombre);
    return indice >= 0 ? indice : ImpresoraPredeterminada();
}

int imprimir::BuscarImpresoraNombre(const QString& nombre)
{
    // An unknown name gives 0, the first position, whereas BuscarImpresora falls back to the
    // default printer.
    return std::max(ListaImpresoras::instalada().indiceDe(nombre), 0);
}

int imprimir::ImpresoraPredeterminada()
{
    const QString nombre = ListaImpresoras::instalada().predeterminada();
    return nombre.isEmpty() ? 0 : BuscarImpresoraNombre(nombre);
}

bool imprimir::ImpresoraDisponible()
{
    return impresora().disponible();
}

void imprimir::SeleccionarImpresora(int indice)
{
    // The special values are not positions in the list, so they must be sorted out before the
    // plain index. The folder is read again from the setting, which must not change between the
    // search and this call.
    if (indice == kIndiceCarpeta)
        impresora().seleccionarDispositivo(ImprimirFacturaEn);
    else if (indice == kIndicePdf)
        impresora().seleccionarDispositivo(FabricaImpresorasQt::carpetaPdf());
    else
        impresora().seleccionar(indice);
}

// ---- Print lines ----

QList<imprimir::LineaCentrada> imprimir::lineasDe(const QString& texto, int ancho, int alineacion,
                                                  int columna)
{
    // Fills lines greedily with whole words and works out the starting column of each one;
    // imprimeLineas does the printing.
    QString parrafo = texto.toUpper();
    // Each pass halves a run of blanks, rounding up, so six passes bring up to 64 blanks down to
    // one.
    for (int i = 0; i < 6; ++i)
        parrafo.replace(QStringLiteral("  "), QStringLiteral(" "));
    QList<LineaCentrada> lineas;
    // A blank paragraph gives no lines, not an empty one; callers that want vertical space ask the
    // printer for it.
    if (parrafo.trimmed().isEmpty())
        return lineas;
    const QStringList lista = palabras(parrafo);
    for (qsizetype i = 0; i < lista.size();) {
        QStringList enLinea;
        int cuenta = 0;
        for (; i < lista.size(); ++i) {
            const QString& palabra = lista[i];
            // A word as long as the width never counts: it always joins the line being built.
            if (palabra.size() < ancho) {
                // The count includes the blank after each word. At width 40, a 20-character word
                // leaves 21: a word of 19 reaches 40 and joins, one of 20 reaches 41 and starts
                // the next line. On an empty line such a word fits, so every turn of the outer
                // loop consumes at least one word and the loop ends.
                if (cuenta + palabra.size() > ancho)
                    break;
                cuenta += static_cast<int>(palabra.size()) + 1;
            }
            enLinea << palabra;
        }
        const QString linea = enLinea.join(QLatin1Char(' ')).trimmed();
        // Leftover empty words can make a line of nothing but blanks, which is dropped.
        if (linea.isEmpty())
            continue;
        int inicio = 1;
        // Centring ignores columna: 16 characters in a width of 40 start at (40 - 16) / 2 = 12.
        // With other alignments a positive columna is used, or else column 1.
        if (alineacion == 2)
            inicio = static_cast<int>(std::nearbyint((ancho - linea.size()) / 2.0)); // halves to even
        else if (columna > 0)
            inicio = columna;
        // A line longer than the width would give a negative start, so it is held at column 1.
        lineas.append({std::max(inicio, 1), linea});
    }
    return lineas;
}

void imprimir::imprimeLineas(const QString& texto, int ancho, int alineacion, int columna)
{
    // Just the pair "\r\n" separates paragraphs; each is wrapped on its own, so a break in the
    // text is kept on paper.
    for (const QString& parrafo : texto.split(QStringLiteral("\r\n"))) {
        for (const LineaCentrada& linea : lineasDe(parrafo, ancho, alineacion, columna)) {
            impresora().tab(linea.columna);
            impresora().texto(linea.texto);
            impresora().finLinea();
        }
    }
}

// The text must be shorter than the width for the column to stay positive. With a width of 40,
// "1.250" starts at 35 and ends where other amounts end.
int imprimir::PosicionDerecha(const QString& texto, int ancho)
{
    return ancho - static_cast<int>(texto.trimmed().size());
}

// Chooses the column by the size of the amount, not by its printed text. The steps are of two
// columns where grouping adds a separator as well as a digit: 999 goes to 34 and 1000 to 32.
void imprimir::PosicionValor(double monto, int& columna)
{
    struct Tramo {
        double hasta;
        int columna;
    };
    static const Tramo tramos[] = {{99, 35}, {999, 34}, {9999, 32}, {99999, 31}, {999999, 30}, {9999999, 28}};
    columna = 0;
    // Amounts up to 9, negatives included, leave the column at 0, and so do those above 9999999,
    // which match no step.
    if (monto <= 9)
        return;
    for (const Tramo& tramo : tramos) {
        if (monto <= tramo.hasta) {
            columna = tramo.columna;
            return;
        }
    }
}

// Gives the position where a text can be cut without splitting a word, counting the blank after
// each word that fits. For "ARROZ CON POLLO ASADO" and 18 it is 16, just before "ASADO". It is 0
// when the first word does not fit, and one more than the length when the whole text does.
int imprimir::LongitudCorte(const QString& texto, int ancho)
{
    int cuenta = 0;
    for (const QString& palabra : palabras(texto)) {
        if (cuenta + palabra.size() >= ancho)
            break;
        cuenta += static_cast<int>(palabra.size()) + 1;
    }
    return cuenta;
}

// ---- Frame ----

QString imprimir::Regla(QChar caracter, int veces)
{
    return QString(veces, caracter);
}

// Reads the business's system date setting, not the clock; text that is not a date is returned
// unchanged.
QString imprimir::FechaImpresa()
{
    const QDate fecha = Utilidades::LeerFecha(FechaSistema);
    return fecha.isValid() ? fecha.toString(QStringLiteral("dd/MM/yyyy")) : FechaSistema;
}

void imprimir::Encabezado(bool conFecha)
{
    impresora().linea(Regla(QLatin1Char('='), kAnchoRegla));
    const QString blanco = QStringLiteral(" ");
    // `dato` is what the line tells: a line whose datum the business has not filled in yet is left
    // out rather than printed as a bare label.
    const struct {
        // The key under which the visibility setting is looked up, so its spelling has to match
        // the stored one.
        QString clave;
        QString texto;
        QString dato;
    } lineas[] = {
        {QStringLiteral("Nombre Establecimiento"), NombreEstablecimiento, NombreEstablecimiento},
        {QStringLiteral("Actividad Economica"), ActividadEconomica, ActividadEconomica},
        {QStringLiteral("Codigo Actividad Economica"),
         QStringLiteral("Codigo Actividad Economica ") + CodigoActividadEconomica, CodigoActividadEconomica},
        {QStringLiteral("Numero Identificacion"), Nit + blanco + NumeroIdentificacion, NumeroIdentificacion},
        {QStringLiteral("Nombre Representante Legal"),
         NombreRepresentanteLegal + blanco + Apellido1RepresentanteLegal + blanco + Apellido2RepresentanteLegal,
         NombreRepresentanteLegal + Apellido1RepresentanteLegal + Apellido2RepresentanteLegal},
        {QStringLiteral("Direccion"), Direccion, Direccion},
        {QStringLiteral("Telefono 1"), QStringLiteral("Tel ") + Telefono1, Telefono1},
    };
    DAO_XX0100 ajustes;
    for (const auto& linea : lineas) {
        // The three parts of the representative's name are tested together, so one of them is
        // enough to print the line; the double blank left by a missing surname is squeezed out by
        // imprimeLineas.
        if (!linea.dato.trimmed().isEmpty() && ajustes.EsVisible(linea.clave))
            imprimeLineas(linea.texto, kAnchoDocumento, 2, 0);
    }
    if (conFecha)
        impresora().linea(QStringLiteral("Fecha ") + FechaImpresa() + QStringLiteral(" Hora ") +
                          Utilidades::Ahora());
}

void imprimir::InfoBrivanta()
{
    impresora().linea(Regla(QLatin1Char('='), kAnchoRegla));
    impresora().linea(QStringLiteral("Impreso con BrivantaPOS"));
    impresora().linea(QStringLiteral("Punto de venta para restaurantes"));
    impresora().linea(Regla(QLatin1Char('='), kAnchoRegla));
}

// Opens a document with the invoice printer, the usual font and the header. On false nothing was
// selected or printed; on true the caller adds the body and must finish with TerminarDocumento().
bool imprimir::AbrirDocumento(bool conFecha)
{
    if (!ImpresoraDisponible())
        return false;
    SeleccionarImpresora(BuscarImpresora(QStringLiteral("Factura")));
    impresora().setTamano(10);
    impresora().setNombreFuente(kDocumento);
    Encabezado(conFecha);
    return true;
}

// Must be reached on every path that has printed something, because the printer object is shared
// and the next document starts from it.
void imprimir::TerminarDocumento()
{
    impresora().finDocumento();
}
