// Kitchen tickets: the side-dish tickets and one ticket per preparation area of an order, and the
// cancellation tickets of the lines deleted from it, each on its area's printer and backup.
#include "printing/imprimir.h"

#include "foundation/base/ModuleMsg.h"
#include "foundation/base/NumeroTexto.h"
#include "foundation/base/Utilidades.h"
#include "printing/ErrorImpresion.h"
#include "printing/FabricaImpresorasQt.h"
#include "printing/ObjetoImpresora.h"
#include "settings/ListaImpresoras.h"
#include "settings/VariablesGlobales.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>

namespace
{
const QString kTicket = QStringLiteral("Courier 17 CPI");
// Column width handed to imprimeLineas for the text of the items, which imprimirItems prints at
// size 12; a change of that size calls for a new width here.
constexpr int kAnchoTicket = 22;

QString borde()
{
    return imprimir::Regla(QLatin1Char('/'), 23);
}

// The one listener for kitchen results. EscuchaComandas installs and restores it, informarComandas
// calls it, and while it is empty failures go to a message box instead.
std::function<void(const QString&)> g_oyente;

// A device that keeps its documents as PDF files: a folder, or the empty name of a station without
// any installed printer.
bool esPdf(const QString& dispositivo)
{
    // An empty name counts as PDF only while the installed list is empty too. Any other name must
    // be an existing directory, so a printer name answers false.
    return dispositivo == FabricaImpresorasQt::carpetaPdf() ||
           (dispositivo.isEmpty() ? ListaImpresoras::instalada().nombres().isEmpty()
                                  : QFileInfo(dispositivo).isDir());
}

QString carpetaDe(const QString& dispositivo)
{
    return QDir::toNativeSeparators(dispositivo.isEmpty() ? FabricaImpresorasQt::carpetaPdf() : dispositivo);
}

QString nombreArea(const QString& area)
{
    return area.isEmpty() ? QStringLiteral("productos sin área") : area;
}

// What became of an order's kitchen tickets, for the screen listening or else in a box when some did
// not print: the order is saved all the same, and the waiter must know the kitchen has not got it yet.
void informarComandas(const QStringList& sinImprimir, const QStringList& otroDestino)
{
    const QString faltantes =
        sinImprimir.isEmpty() ? QString()
                              : QStringLiteral("No se imprimió la comanda de %1. El pedido quedó grabado y "
                                               "saldrá con la próxima comanda que se imprima.")
                                    .arg(sinImprimir.join(QStringLiteral(", ")));
    // The listener is called even when everything printed normally, then with an empty text, so it
    // can tell that the step is over. Tickets that went to another device are told to the listener
    // only; the box appears just for failures. Trimming removes the space that join leaves after
    // an empty first part.
    if (g_oyente)
        g_oyente((QStringList{faltantes} + otroDestino).join(QLatin1Char(' ')).trimmed());
    else if (!faltantes.isEmpty())
        ModuleMsg::MensajeAdvertencia(faltantes, QStringLiteral("Comanda sin imprimir"));
}

QList<int> idsDe(const QList<LineaComanda>& lineas)
{
    // Starts at 1 because entry 0 of these lists is not an order line; the callers likewise treat
    // a list of one entry as having nothing to print.
    QList<int> ids;
    for (qsizetype i = 1; i < lineas.size(); ++i)
        ids << lineas[i].idComanda;
    return ids;
}
} // namespace

// The type of the value matters as much as its content: imprimirTitulo prints a double through
// numero and anything else as text, hence the casts to double for computed numbers and the plain
// string for idMesa.
TituloPedido imprimir::TituloPedidoDe(const QString& idMesa, int tipoMesa, qint64 numero)
{
    if (ImprimirTurno) {
        // Turns count from the first counter account (1001); other accounts keep their id.
        if (tipoMesa == 0)
            return {QStringLiteral("TURNO Nº: "), static_cast<double>(numero - 1)};
        // With numero 5 this gives 5 + 2000 - 1001 = 1004, while the branch above gives 4 for the
        // same number.
        if (tipoMesa == 2)
            return {QStringLiteral("TURNO Nº: "), static_cast<double>(numero + 2000 - 1001)};
        return {QStringLiteral("TURNO Nº: "), idMesa};
    }
    if (tipoMesa == 2)
        return {QStringLiteral("Domicilio Nº: "), static_cast<double>(numero)};
    return {QStringLiteral("MESA Nº: "), idMesa};
}

void imprimir::imprimirTitulo(const TituloPedido& titulo)
{
    ObjetoImpresora& objeto = impresora();
    objeto.setTamano(16);
    objeto.texto(titulo.etiqueta);
    // An integer variant would fall into the text branch, so numeric titles must arrive as double.
    if (titulo.valor.typeId() == QMetaType::Double)
        objeto.numero(titulo.valor.toDouble());
    else
        objeto.texto(titulo.valor.toString());
    objeto.finLinea();
}

// Prints the lines from index desde on and clears the mark of each through origen. Side dishes
// pass 0 and no origen, so their marks stay; area tickets and cancellations pass 1 to skip the
// leading entry. It runs once per copy, so desmarcar may get the same id several times.
void imprimir::imprimirItems(const QList<LineaComanda>& lineas, int desde, bool conFlecha,
                             const OrigenComandas* origen)
{
    ObjetoImpresora& objeto = impresora();
    QHash<int, QStringList> acompanamientos;
    // The side dishes of all the lines are asked for in one call before the loop, then looked up
    // by idComanda; a dish without any yields an empty list.
    if (conFlecha && origen && origen->acompanamientosDe) {
        QList<int> ids;
        for (qsizetype i = desde; i < lineas.size(); ++i)
            ids << lineas[i].idComanda;
        acompanamientos = origen->acompanamientosDe(ids);
    }
    for (qsizetype i = desde; i < lineas.size(); ++i) {
        const LineaComanda& linea = lineas[i];
        objeto.setFuente(kTicket, 12, false);
        if (!linea.NombreProducto.isEmpty()) {
            objeto.linea(Regla(QLatin1Char('-'), 43));
            // The sign of the quantity is dropped, so a stored -2 prints as 2 in front of the
            // name.
            imprimeLineas(NumeroTexto::escribirSimple(std::fabs(linea.Cantidad)) + QLatin1Char(' ') +
                              linea.NombreProducto,
                          kAnchoTicket, 0, 0);
            if (conFlecha) {
                // Each non-blank piece of the detail gets its own arrow: "sin sal", a blank piece
                // and "extra" give two arrow lines. An empty detail splits into one empty piece
                // and prints nothing.
                for (const QString& pieza : linea.Detalle.split(QStringLiteral("\r\n"))) {
                    if (!pieza.trimmed().isEmpty())
                        imprimeLineas(QStringLiteral("-> ") + pieza, kAnchoTicket, 0, 0);
                }
                // The cook of the dish sees what goes with it, whichever area prepares it.
                for (const QString& acompanamiento : acompanamientos.value(linea.idComanda))
                    imprimeLineas(acompanamiento, kAnchoTicket, 0, 0);
            } else {
                imprimeLineas(linea.Detalle, kAnchoTicket, 0, 0);
            }
        }
        // Done even for a line without a name, and before the document is finished. If printing
        // fails afterwards the mark is already cleared, which is why the callers hand the ids back
        // through restaurar.
        if (origen && origen->desmarcar)
            origen->desmarcar(linea.idComanda);
    }
}

// Must be the last call of a copy, since it ends the document. An empty numero leaves out the
// order line, as cancellations do.
void imprimir::imprimirCierre(const QString& etiquetaPersona, const QString& persona, const QString& numero,
                              const QString& hora)
{
    ObjetoImpresora& objeto = impresora();
    objeto.setTamano(12);
    objeto.linea(borde());
    objeto.linea(etiquetaPersona + persona);
    if (!numero.isEmpty())
        objeto.linea(QStringLiteral("Pedido ") + numero);
    objeto.linea(QStringLiteral("Fecha\\Hora: "));
    objeto.linea(FechaImpresa() + QLatin1Char(' ') + hora);
    // Blank lines that push the text onward before the document ends.
    for (int i = 0; i < 8; ++i)
        objeto.linea(QStringLiteral(" "));
    objeto.finDocumento();
}

// Keeps the former listener and puts the new one in its place for the life of this object. Nested
// objects must end in reverse order of creation, or an older listener would be put back over a
// newer one.
imprimir::EscuchaComandas::EscuchaComandas(std::function<void(const QString&)> oyente)
    : m_anterior(std::move(g_oyente))
{
    g_oyente = std::move(oyente);
}

imprimir::EscuchaComandas::~EscuchaComandas()
{
    g_oyente = std::move(m_anterior);
}

bool imprimir::hayOyenteComandas()
{
    return static_cast<bool>(g_oyente);
}

// Runs copia the given number of times on the area's printer and then, if the setting and the
// route allow it, on its backup. The backup pass does not depend on how the first went. The result
// is true as soon as one copy came out on either, and copia must print a whole document by itself.
bool imprimir::pasesDeImpresion(const ImpresoraArea& ruta, int copias, const std::function<void()>& copia,
                                QString* destino)
{
    ObjetoImpresora& objeto = impresora();
    bool impreso = false;
    for (int pase = 0; pase < 2; ++pase) {
        if (pase == 1 &&
            (!ImprimirCopiaComandaRespaldo || ruta.ImpresoraRespaldo == QStringLiteral("Ninguna")))
            break;
        try {
            SeleccionarImpresora(pase == 0 ? ruta.IndiceImpresora : ruta.IndiceRespaldo);
        } catch (const ErrorImpresion&) {
            // A failed selection drops the pending document but does not end the pass;
            // ProbarImpresora decides whether it goes on.
            objeto.descartar();
        }
        // Skips only this pass, so a main printer that does not answer still leaves the backup its
        // turn.
        if (!ProbarImpresora(ruta))
            continue;
        try {
            for (int i = 0; i < copias; ++i) {
                copia();
                // Records the device of the first copy that came out; later copies and the backup
                // pass do not overwrite it.
                if (!impreso && destino)
                    *destino = objeto.dispositivo();
                // Set only after copia returns. If the second of three copies throws, the third is
                // skipped in this pass but the ticket still counts as printed.
                impreso = true;
            }
        } catch (const ErrorImpresion&) {
            objeto.descartar();
        }
    }
    return impreso;
}

// Returns the last ticket number drawn, or 0 when none was. That number may belong to an area
// whose ticket failed, because it is drawn before printing.
int imprimir::ComandasCocina(const PedidoCocina& pedido, const OrigenComandas& origen)
{
    if (ImpresorasArea.isEmpty() || ImpresorasArea.first().Impresora.isEmpty())
        return 0;
    // With the station's printer gone no ticket is tried and no number drawn; the lines keep their
    // marks for the next kitchen print. A screen listening tells the waiter; the tablet relay, which
    // retries on its own timer, raises no box each round.
    if (!ImpresoraDisponible()) {
        if (!g_oyente)
            return 0;
        QStringList sinImprimir;
        for (const ImpresoraArea& ruta : ImpresorasArea) {
            const QList<LineaComanda> lineas = origen.lineas(ruta.Area);
            if (lineas.size() <= 1)
                continue;
            // The exit above leaves before origen is asked for lines and has nothing to give back;
            // here they have been fetched, so their mark is put back.
            if (origen.restaurar)
                origen.restaurar(idsDe(lineas), origen.marca);
            sinImprimir << nombreArea(ruta.Area);
        }
        informarComandas(sinImprimir, {});
        return 0;
    }
    // An empty or unreadable copy setting still prints one copy: the lines are claimed either way.
    const int copias = std::max(NumeroDeComandas, 1);
    ObjetoImpresora& objeto = impresora();

    // Side dishes first: the area step below clears the marks they are selected by.
    for (const ImpresoraArea& ruta : ImpresorasArea) {
        const QList<LineaComanda> acompanamientos = origen.acompanamientos(ruta.Area);
        // Unlike the area lists, this one holds its data from entry 0, and a first entry without a
        // name means there are none.
        if (acompanamientos.isEmpty() || acompanamientos.first().NombreProducto.isEmpty())
            continue;
        pasesDeImpresion(ruta, copias, [&] {
            // Font and size are set again for every copy, because the closing block of the
            // previous one left size 12.
            objeto.setFuente(kTicket, 10, false);
            objeto.linea(borde());
            for (int i = 0; i < 3; ++i)
                objeto.linea(QStringLiteral(" "));
            objeto.setTamano(16);
            objeto.linea(QStringLiteral("Acompañamiento"));
            imprimirTitulo(pedido.titulo);
            objeto.setTamano(10);
            objeto.linea(borde());
            imprimirItems(acompanamientos, 0, false, nullptr);
            imprimirCierre(QStringLiteral("Atiende: "), pedido.persona, QString(), Utilidades::Ahora());
        });
    }

    int ultimo = 0;
    QStringList sinImprimir;
    QStringList otroDestino;
    for (const ImpresoraArea& ruta : ImpresorasArea) {
        const QList<LineaComanda> lineas = origen.lineas(ruta.Area);
        if (lineas.size() <= 1)
            continue;
        // One number per area with lines, drawn outside the copy function so that all copies and
        // the backup carry the same one.
        ultimo = origen.consecutivo();
        const QString numero = QString::number(ultimo);
        QString destino;
        const bool impreso = pasesDeImpresion(
            ruta, copias,
            [&] {
                objeto.setFuente(kTicket, 10, false);
                objeto.linea(borde());
                for (int i = 0; i < 3; ++i)
                    objeto.linea(QStringLiteral(" "));
                imprimirTitulo(pedido.titulo);
                objeto.setTamano(10);
                objeto.linea(borde());
                imprimirItems(lineas, 1, true, &origen);
                imprimirCierre(QStringLiteral("Atiende: "), pedido.persona, numero, Utilidades::Ahora());
            },
            &destino);
        // A ticket no printer took gives its lines back to the next kitchen print.
        if (!impreso && origen.restaurar)
            origen.restaurar(idsDe(lineas), origen.marca);
        // The PDF case is tested before the comparison with the area's printer, since a folder
        // would also differ from it and be announced as a printer. A ticket that came out where it
        // was configured adds no message.
        if (!impreso)
            sinImprimir << nombreArea(ruta.Area);
        else if (esPdf(destino))
            otroDestino << QStringLiteral("La comanda de %1 se guardó como PDF en la carpeta %2.")
                               .arg(nombreArea(ruta.Area), carpetaDe(destino));
        else if (destino != ruta.Impresora)
            otroDestino << QStringLiteral("La comanda de %1 salió por la impresora %2.")
                               .arg(nombreArea(ruta.Area), destino);
    }
    informarComandas(sinImprimir, otroDestino);
    return ultimo;
}

// Follows the same course as ComandasCocina with the deleted lines, but leaves without touching
// origen when no printer is available and reports nothing to the listener.
int imprimir::AnulacionesCocina(const PedidoCocina& pedido, const OrigenComandas& origen)
{
    if (!ImpresoraDisponible() || ImpresorasArea.isEmpty() || ImpresorasArea.first().Impresora.isEmpty())
        return 0;
    const int copias = std::max(NumeroDeComandas, 1);
    ObjetoImpresora& objeto = impresora();
    int ultimo = 0;
    for (const ImpresoraArea& ruta : ImpresorasArea) {
        const QList<LineaComanda> lineas = origen.anuladas(ruta.Area);
        if (lineas.size() <= 1)
            continue;
        // The number is returned to the caller but not printed: the closing block below receives
        // an empty one.
        ultimo = origen.consecutivo();
        const bool impreso = pasesDeImpresion(ruta, copias, [&] {
            objeto.setFuente(kTicket, 10, false);
            objeto.linea(borde());
            objeto.setTamano(20);
            objeto.linea(QStringLiteral("ANULADO !!!!"));
            imprimirTitulo(pedido.titulo);
            objeto.setTamano(10);
            objeto.linea(borde());
            imprimirItems(lineas, 1, true, &origen);
            imprimirCierre(QStringLiteral("Responsable: "), pedido.persona, QString(), Utilidades::Ahora());
        });
        // Cancelled lines get the fixed mark "E" back instead of origen.marca.
        if (!impreso && origen.restaurar)
            origen.restaurar(idsDe(lineas), QStringLiteral("E"));
    }
    return ultimo;
}
