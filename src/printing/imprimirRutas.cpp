// Kitchen printer routing: which printer serves each preparation area, and the test print that moves
// a ticket to the backup or the invoice printer when the area's printer does not answer.
#include "printing/imprimir.h"

#include "foundation/base/ModuleMsg.h"
#include "foundation/db/Recordset.h"
#include "printing/ErrorImpresion.h"
#include "printing/FabricaImpresorasQt.h"
#include "printing/ObjetoImpresora.h"
#include "settings/DAO_XX0100.h"
#include "settings/ListaImpresoras.h"
#include "settings/VariablesGlobales.h"

#include <algorithm>

namespace
{
const QString kNinguna = QStringLiteral("Ninguna");

struct FilaImpresora {
    QString area;
    QString impresora;
    QString respaldo;
};
} // namespace

QList<ImpresoraArea> imprimir::CargarImpresorasArea()
{
    QList<FilaImpresora> filas;
    Recordset rs = DAO_XX0100().RsListaImpresoras();
    for (; !rs.Eof(); rs.MoveNext())
        filas.append({rs.Fields(0).toString(), rs.Fields(1).toString(), rs.Fields(2).toString()});
    // Routes go in the order of their printer's name (rows of one printer in the order they were made).
    std::stable_sort(filas.begin(), filas.end(), [](const FilaImpresora& a, const FilaImpresora& b) {
        return a.impresora < b.impresora;
    });

    const ListaImpresoras& lista = ListaImpresoras::instalada();
    const bool sinImpresoras = lista.nombres().isEmpty();
    // A ticket that no installed printer would take is kept as a PDF file instead of being lost.
    auto haciaPdf = [](ImpresoraArea& ruta) {
        ruta.Impresora = FabricaImpresorasQt::carpetaPdf();
        ruta.IndiceImpresora = kIndicePdf;
    };
    QList<ImpresoraArea> rutas;
    if (filas.isEmpty()) {
        // Without kitchen rows every area's ticket goes to the invoice printer, one ticket per area,
        // and one for the products without an area.
        ImpresoraArea base;
        base.IndiceImpresora = BuscarImpresora(QStringLiteral("Facturas"));
        base.Impresora = base.IndiceImpresora == kIndiceCarpeta ? ImprimirFacturaEn
                                                                : lista.nombres().value(base.IndiceImpresora);
        if (base.Impresora.isEmpty())
            haciaPdf(base);
        rutas.append(base);
        for (const QString& area : DAO_XX0100().areasProductos()) {
            ImpresoraArea ruta = base;
            ruta.Area = area;
            rutas.append(ruta);
        }
        return rutas;
    }
    for (const FilaImpresora& fila : filas) {
        ImpresoraArea ruta;
        ruta.Area = fila.area;
        ruta.Impresora = fila.impresora;
        ruta.ImpresoraRespaldo = fila.respaldo;
        ruta.IndiceRespaldo = std::max(lista.indiceDe(fila.respaldo), 0);
        if (fila.respaldo == ListaImpresoras::opcionCarpetaPdf())
            ruta.IndiceRespaldo = kIndicePdf;
        const int indice = lista.indiceDe(fila.impresora);
        ruta.IndiceImpresora = indice >= 0 ? indice : ruta.IndiceRespaldo;
        if (fila.impresora == ListaImpresoras::opcionCarpetaPdf()) {
            haciaPdf(ruta);
        } else if (sinImpresoras || (fila.impresora == kNinguna && fila.respaldo == kNinguna)) {
            haciaPdf(ruta);
            ruta.ImpresoraRespaldo = kNinguna;
            ruta.IndiceRespaldo = 0;
        }
        rutas.append(ruta);
    }
    return rutas;
}

ImpresoraArea imprimir::BuscarImpresoraArea(const QList<ImpresoraArea>& rutas, const QString& area)
{
    for (const ImpresoraArea& ruta : rutas) {
        if (ruta.Area.compare(area, Qt::CaseInsensitive) == 0)
            return ruta;
    }
    return ImpresoraArea();
}

bool imprimir::ProbarImpresora(const ImpresoraArea& ruta)
{
    ObjetoImpresora& objeto = impresora();
    try {
        objeto.linea();
        return true;
    } catch (const ErrorImpresion&) {
        objeto.descartar();
    }
    try {
        SeleccionarImpresora(ruta.IndiceRespaldo);
        objeto.linea();
        objeto.linea(QStringLiteral("Error en Impresora ") + objeto.dispositivo());
        return true;
    } catch (const ErrorImpresion&) {
        objeto.descartar();
    }
    bool respondio = true;
    try {
        SeleccionarImpresora(BuscarImpresora(QStringLiteral("Factura")));
        objeto.linea(QStringLiteral("Error en Impresora ") + objeto.dispositivo());
    } catch (const ErrorImpresion&) {
        objeto.descartar();
        respondio = false;
    }
    // A screen listening to the kitchen print tells the outcome of the whole order in its own line.
    if (!hayOyenteComandas())
        ModuleMsg::MensajeAdvertencia(QStringLiteral("Error al imprimir, La impresora no esta disponible"));
    return respondio;
}
