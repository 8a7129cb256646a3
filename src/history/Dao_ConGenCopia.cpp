/*
 * Copies the day's rows from Comandas and COMANCYG into the history table CONGEN, leaving the
 * source rows in place. Each table has its own INSERT ... SELECT text that stops at WHERE, and the
 * caller completes it with the control-row filter and, when rows are listed, an id list. Both
 * copies stamp the system date instead of any date held by the source row, and both run inside one
 * transaction.
 */
#include "history/Dao_ConGen.h"

#include "foundation/base/Utilidades.h"
#include "foundation/db/clsConnAdmin.h"
#include "settings/VariablesGlobales.h"

#include <QStringList>

namespace
{

// Rows named "Registro de Control" hold the day's counters and opening balance: never history.
const QString kSinControl = QStringLiteral("COALESCE(NombreProducto, '') <> 'Registro de Control'");

// Columns pair by position, so both lists must change together. The lone ? is Fecha. idFactura is
// stored as text, which is how the history queries bind it, and BImp as text that they test with
// ISNUMERIC before converting.
const QString kCopiaComandas = QStringLiteral("INSERT INTO CONGEN (idMesa, NombreProducto, Cantidad, Valor, "
                                              "Fecha, Hora, Mesero, Especie, Estado, idFactura, "
                                              "Concepto, ok, IdProducto, Detalle, Detalle1, Detalle2, "
                                              "CodigoAB, BImp, Tdc, Tdm, ImpX, ImpVr, Tercero, Usuario) "
                                              "SELECT idMesa, NombreProducto, Cantidad, Valor, ?, Hora, "
                                              "Mesero, Especie, Estado, CAST(idFactura AS VARCHAR(20)), "
                                              "Concepto, ok, IdProducto, Detalle, Detalle1, Detalle2, "
                                              "CodigoAB, CSTR(BImp), tdc, tdm, ImpX, ImpVr, Tercero, "
                                              "Usuario FROM Comandas WHERE ");

const QString kCopiaComanCyG = QStringLiteral("INSERT INTO CONGEN (idMesa, NombreProducto, Cantidad, Valor, "
                                              "Fecha, Hora, Mesero, Especie, Estado, idFactura, "
                                              "Concepto, ok, IdProducto, Detalle, Usuario, CodigoC, "
                                              "CodigoAB, CantidadRegistro, MedidaRegistro, Imp, ImpVr, "
                                              "Tercero, ImpX) "
                                              "SELECT IdMesa, NombreProducto, Cantidad, Valor, ?, Hora, "
                                              "Mesero, Especie, Estado, IdFactura, Concepto, ok, "
                                              "IdProducto, Detalle, usuario, CodigoC, CodigoAB, "
                                              "CantidadRegistro, MedidaRegistro, Imp, ImpVr, Tercero, ImpX "
                                              "FROM COMANCYG WHERE ");

// The listed rows, a bounded number of bound ids per statement.
void copiarFilas(const QString& insercion, const QList<qint64>& ids, const QString& fecha)
{
    constexpr int kPorSentencia = 400;
    // With 900 ids this runs three statements, of 400, 400 and 100 ids. An empty list runs none,
    // so an empty IN () is never sent.
    for (int i = 0; i < ids.size(); i += kPorSentencia) {
        const QList<qint64> parte = ids.mid(i, kPorSentencia);
        QStringList marcas;
        // The date goes first because its placeholder, in the SELECT list, precedes those of the
        // ids.
        QVariantList valores{fecha};
        for (qint64 id : parte) {
            marcas << QStringLiteral("?");
            valores << id;
        }
        ConexionBD->comando(insercion + kSinControl + QStringLiteral(" AND IdComanda IN (") +
                                marcas.join(QLatin1Char(',')) + QLatin1Char(')'),
                            valores);
    }
}

} // namespace

// Without a value in filas both tables are copied whole; a value with empty lists copies nothing.
void Dao_ConGen::setComandasComanCyG(const std::optional<FilasDelDia>& filas)
{
    const QString fecha = Utilidades::FechaSql(FechaSistema);
    auto copiar = [&] {
        if (filas) {
            copiarFilas(kCopiaComandas, filas->comandas, fecha);
            copiarFilas(kCopiaComanCyG, filas->comanCyG, fecha);
        } else {
            ConexionBD->comando(kCopiaComandas + kSinControl, {fecha});
            ConexionBD->comando(kCopiaComanCyG + kSinControl, {fecha});
        }
    };
    // A transaction already open is joined, leaving its outcome to whoever opened it.
    if (ConexionBD->nivelTransaccion() > 0)
        copiar();
    else
        ConexionBD->enTransaccion(copiar);
}
