/*
 * Fills the shared list sources, the invoice sources and the report grids' printer link with
 * functions that ask the owning store. Nothing is read while instalar() runs: each function does
 * its query when a screen or printout calls it, mostly through a temporary store object.
 */
#include "app/FuentesPrograma.h"

#include "catalogue/DAO_Productos.h"
#include "history/Dao_ConGen.h"
#include "printing/FabricaImpresoras.h"
#include "printing/FuentesFactura.h"
#include "printing/ObjetoImpresora.h"
#include "printing/imprimir.h"
#include "settings/DAO_XX0100.h"
#include "settings/ListaImpresoras.h"
#include "settings/VariablesGlobales.h"
#include "spreadsheets/modExcel.h"
#include "ui/grid/FlexGridReport.h"
#include "ui/grid/FuentesListas.h"

void FuentesPrograma::instalar()
{
    FuentesListas& f = fuentesListas();
    // Reads the global at each call, so a later change of business date is seen without installing
    // again.
    f.fechaSistema = [] { return FechaSistema; };
    f.impresoras = [] { return ListaImpresoras::instalada().nombres(); };
    f.medidasReceta = [](const QString& medida) { return DAO_XX0100().ListaMedidaInsumosReceta(medida); };
    f.tiposImpuesto = []() -> std::optional<Recordset> {
        Recordset tipos = DAO_XX0100().lista_Tipos_Impuesto();
        // A recordset that did not open is answered as no value, which the caller can tell from an
        // open list with no rows.
        if (!tipos.isOpen())
            return std::nullopt;
        return tipos;
    };
    f.categoriasInventario = [] { return DAO_XX0100().getListaCategoriaInventario(); };
    f.negocios = [] { return DAO_Productos().lista_negocio(); };
    f.categorias = [](const QString& grupo) { return DAO_Productos().getCategorias(grupo); };
    // A closed day's invoice comes from the history.
    FuentesFactura::vincularHistoria([](qint64 numero, const QString& mesa, const QString& fecha) {
        // A local copy, so the caller's table text stays as it was whatever getCuenta does with
        // its argument.
        QString idMesa = mesa;
        return Dao_ConGen().getCuenta(numero, idMesa, fecha);
    });
    // A report grid printed as it is shown goes where the station's reports go.
    FlexGridReport::vincularImpresora([]() -> std::shared_ptr<Printer> {
        imprimir impresion;
        // The printer has to be selected before the next line, which opens the device held by the
        // global printer object.
        impresion.SeleccionarImpresora(impresion.BuscarImpresora(QStringLiteral("Facturas")));
        return FabricaImpresoras::instalada().abrir(ObjetoImpresora::global().dispositivo());
    });
    FuentesFactura::vincularLibro(
        [](qint64 numero, bool historia, const QString& cliente, bool carta, const QString& fecha) {
            return modExcel::FacturaExcel(numero, historia, cliente, carta, fecha);
        });
}
