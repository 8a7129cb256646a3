#include "orders/DAO_Comandas.h"

#include "foundation/db/DatabaseError.h"
#include "foundation/db/RstADO.h"
#include "foundation/base/Utilidades.h"
#include "foundation/db/clsConnAdmin.h"
#include "foundation/base/ModuleMsg.h"
#include "settings/VariablesGlobales.h"
#include "users/RegistroCorrecciones.h"

// The control row carries the counters every station shares. Each counter is taken with one
// UPDATE ... RETURNING, so the increment and the read are a single step of the database: two
// stations can never receive the same number, and inside a caller's transaction a roll-back gives
// the number back.

namespace
{

const QString kControl = QStringLiteral("Registro de Control");

// The value when it is a number, else the fallback.
double numeroO(const QVariant& v, double siNo)
{
    bool ok = false;
    const double d = v.toString().trimmed().toDouble(&ok);
    return (v.isNull() || !ok) ? siNo : d;
}

QVariant valorControl(const QString& columna)
{
    Recordset rs = ConexionBD->Query(
        QStringLiteral("SELECT %1 FROM Comandas WHERE NombreProducto = ?").arg(columna), {kControl});
    return RstADO::RsVacio(rs) ? QVariant() : rs.Fields(0);
}

} // namespace

std::function<void(const char*)> DAO_Comandas::puntoDePrueba;

int DAO_Comandas::consecutivo()
{
    Recordset rs = ConexionBD->Query(QStringLiteral("UPDATE Comandas SET Cantidad = Cantidad + 1 "
                                                    "WHERE NombreProducto = ? RETURNING Cantidad"),
                                     {kControl});
    if (RstADO::RsVacio(rs))
        throw DatabaseError(0, QStringLiteral("No existe el registro de control de la tabla Comandas"));
    return static_cast<int>(rs.numero(QStringLiteral("Cantidad")));
}

void DAO_Comandas::ReiniciarConsecutivo()
{
    ConexionBD->comando(QStringLiteral("UPDATE Comandas SET Cantidad = 1 WHERE NombreProducto = ?"),
                        {kControl});
}

double DAO_Comandas::saldoInicial()
{
    try {
        return numeroO(valorControl(QStringLiteral("Valor")), 0.0);
    } catch (const DatabaseError& e) {
        ModuleMsg::MensajeAdvertencia(e.text(), QStringLiteral("Error Saldo Inicial"));
        return 0.0;
    }
}

void DAO_Comandas::CambiarSaldoInicial(double saldo)
{
    ConexionBD->comando(QStringLiteral("UPDATE Comandas SET Valor = ? WHERE NombreProducto = ?"),
                        {saldo, kControl});
}

QString DAO_Comandas::fechaTrabajo()
{
    const QVariant fecha = valorControl(QStringLiteral("Fecha"));
    return fecha.isNull() ? QString() : Utilidades::FechaSql(fecha);
}

void DAO_Comandas::comprobarFechaTrabajo()
{
    const QDate guardada = QDate::fromString(fechaTrabajo(), QStringLiteral("yyyy-MM-dd"));
    // Without a control row the station works on a date of its own and there is nothing to compare.
    if (!guardada.isValid() || FechaSistema.isEmpty())
        return;
    const QString nueva = guardada.toString(QStringLiteral("yyyy-MM-dd"));
    if (nueva == FechaSistema)
        return;
    const QString anterior = FechaSistema;
    FechaSistemaDia = guardada;
    FechaSistema = nueva;
    throw FechaTrabajoCambiada(anterior, nueva);
}

qint64 DAO_Comandas::facturaDeLineas(const QList<qint64>& ids)
{
    QStringList marcas;
    QVariantList valores;
    for (qint64 id : ids) {
        if (id <= 0)
            continue;
        marcas << QStringLiteral("?");
        valores << id;
    }
    if (valores.isEmpty())
        return 0;
    Recordset rs = ConexionBD->Query(
        QStringLiteral("SELECT idFactura FROM Comandas WHERE Estado = 'Cancelado' AND idFactura > 0 "
                       "AND IdComanda IN (%1) ORDER BY idFactura DESC LIMIT 1")
            .arg(marcas.join(QStringLiteral(", "))),
        valores);
    return RstADO::RsVacio(rs) ? 0 : static_cast<qint64>(numeroO(rs.Fields(0), 0.0));
}

CuentaModificada::CuentaModificada(const QString& idMesa, qint64 factura)
    : DatabaseError(0, mensaje(idMesa, factura)), m_factura(factura)
{
}

QString CuentaModificada::mensaje(const QString& idMesa, qint64 factura)
{
    if (factura > 0)
        return QStringLiteral("La mesa %1 ya fue cobrada en otra estación con la factura N° %2; "
                              "no se registró este cobro.")
            .arg(idMesa)
            .arg(factura);
    return QStringLiteral("La mesa fue modificada en otra estación; se cargaron los cambios");
}

FechaTrabajoCambiada::FechaTrabajoCambiada(const QString& anterior, const QString& nueva)
    : DatabaseError(0, QStringLiteral("Otra estación cerró el día: la fecha de trabajo pasó del %1 al %2. "
                                      "No se grabó nada; vuelva a empezar la operación.")
                           .arg(QDate::fromString(anterior, QStringLiteral("yyyy-MM-dd"))
                                    .toString(QStringLiteral("dd/MM/yyyy")),
                                QDate::fromString(nueva, QStringLiteral("yyyy-MM-dd"))
                                    .toString(QStringLiteral("dd/MM/yyyy"))))
{
}

qint64 DAO_Comandas::getIdFacturaActual()
{
    return static_cast<qint64>(numeroO(valorControl(QStringLiteral("idFactura")), 1.0));
}

QList<qint64> DAO_Comandas::LimiteFacturas()
{
    Recordset rs = ConexionBD->Query(
        QStringLiteral("SELECT idFactura, IdProducto FROM Comandas WHERE NombreProducto = ?"), {kControl});
    if (RstADO::RsVacio(rs))
        return {0, 0};
    return {static_cast<qint64>(numeroO(rs.Fields(0), 0.0)), static_cast<qint64>(numeroO(rs.Fields(1), 0.0))};
}

double DAO_Comandas::getFacturaInicial()
{
    return numeroO(valorControl(QStringLiteral("IdProducto")), 0.0);
}

double DAO_Comandas::getFacturaUltima()
{
    Recordset rs = ConexionBD->Query(
        QStringLiteral("SELECT MAX(idFactura) AS id FROM Comandas WHERE NombreProducto <> ?"), {kControl});
    double candidato = 0.0;
    const QVariant maximo = RstADO::RsVacio(rs) ? QVariant() : rs.Fields(0);
    if (!maximo.isNull()) {
        candidato = numeroO(maximo, 0.0);
    } else {
        Recordset c = ConexionBD->Query(
            QStringLiteral("SELECT idFactura AS id FROM Comandas WHERE NombreProducto = ?"), {kControl});
        if (RstADO::RsVacio(c))
            throw DatabaseError(0, QStringLiteral("No existe el registro de control de la tabla Comandas"));
        candidato = numeroO(c.Fields(0), 2.0) - 1.0;
    }
    return candidato != 0.0 ? candidato : getFacturaInicial();
}

qint64 DAO_Comandas::SiguienteIdFactura()
{
    try {
        Recordset rs = ConexionBD->Query(
            QStringLiteral("UPDATE Comandas SET idFactura = idFactura + 1 "
                           "WHERE NombreProducto = ? AND idFactura > 0 RETURNING idFactura - 1 AS tomado"),
            {kControl});
        return RstADO::RsVacio(rs) ? -1 : static_cast<qint64>(rs.numero(QStringLiteral("tomado")));
    } catch (const DatabaseError& e) {
        // A counter another station holds, or a server gone, is no missing control row: the caller's
        // transaction is undone and, when only busy, tried again.
        if (e.esOcupada() || e.esSinServidor())
            throw;
        return -1;
    }
}

qint64 DAO_Comandas::IdFacturaCuenta(const QString& idMesa, int modificacion)
{
    Recordset rs = ConexionBD->Query(
        QStringLiteral("SELECT idFactura AS id FROM Comandas WHERE idMesa = ? AND Estado = 'Pendiente' "
                       "ORDER BY IdComanda LIMIT 1"),
        {idMesa});
    if (!RstADO::RsVacio(rs)) {
        const qint64 actual = static_cast<qint64>(numeroO(rs.Fields(0), 0.0));
        if (modificacion != -1 || actual != 0)
            return actual;
    } else if (modificacion != -1) {
        return 0;
    }

    // The take is atomic, so it never has to be repeated: it fails only when the control row is
    // missing or its counter is broken, and then no number can be given at all.
    Transaccion tr(*ConexionBD);
    const qint64 numero = SiguienteIdFactura();
    if (numero <= 0)
        throw DatabaseError(0, QStringLiteral("No se pudo asignar un número de factura: el registro de "
                                              "control falta o su consecutivo no es válido"));
    RegistroCorrecciones().registrar(QStringLiteral("Asignacion idFactura a la mesa  ") + idMesa,
                                 QStringLiteral("Asignacion idFactura"), QStringLiteral("Comandas"), 1,
                                 QString::number(numero), idMesa);
    tr.commit();
    return numero;
}

qint64 DAO_Comandas::SetIdComandServer(qint64 idFactura)
{
    Recordset rs = ConexionBD->Query(
        QStringLiteral("SELECT idComandServer FROM Comandas WHERE idFactura = ? LIMIT 1"), {idFactura});
    if (RstADO::RsVacio(rs))
        return 0;
    const qint64 actual = static_cast<qint64>(numeroO(rs.Fields(0), 0.0));
    if (actual != 0)
        return actual;

    qint64 nuevo = 0;
    int filas = 0;
    {
        Transaccion tr(*ConexionBD);
        Recordset tomado = ConexionBD->Query(
            QStringLiteral("UPDATE Comandas SET idComandServer = CASE WHEN idComandServer > 0 THEN "
                           "idComandServer ELSE 1 END + 1 WHERE NombreProducto = ? "
                           "RETURNING idComandServer - 1 AS tomado"),
            {kControl});
        if (RstADO::RsVacio(tomado))
            throw DatabaseError(0, QStringLiteral("No existe el registro de control de la tabla Comandas"));
        nuevo = static_cast<qint64>(tomado.numero(QStringLiteral("tomado")));
        // Only rows still without a number take it: when another station numbered the invoice in
        // the meantime, its number stands and ours is given back by the roll-back.
        filas =
            ConexionBD->comando(QStringLiteral("UPDATE Comandas SET idComandServer = ? WHERE idFactura = ? "
                                               "AND idComandServer = 0 AND NombreProducto <> ?"),
                                {nuevo, idFactura, kControl});
        if (filas > 0)
            tr.commit();
    }
    if (filas > 0)
        return nuevo;
    Recordset otra = ConexionBD->Query(
        QStringLiteral("SELECT MAX(idComandServer) FROM Comandas WHERE idFactura = ?"), {idFactura});
    return static_cast<qint64>(numeroO(otra.Fields(0), 0.0));
}

qint64 DAO_Comandas::getIdComandServer(qint64 idFactura)
{
    Recordset rs = ConexionBD->Query(
        QStringLiteral("SELECT idComandServer FROM Comandas WHERE idFactura = ? LIMIT 1"), {idFactura});
    if (!RstADO::RsVacio(rs) && !rs.Fields(0).isNull() && numeroO(rs.Fields(0), 1.0) != 0.0)
        return static_cast<qint64>(numeroO(rs.Fields(0), 1.0));
    Recordset c = ConexionBD->Query(
        QStringLiteral("SELECT idComandServer FROM Comandas WHERE NombreProducto = ?"), {kControl});
    if (RstADO::RsVacio(c))
        throw DatabaseError(0, QStringLiteral("No existe el registro de control de la tabla Comandas"));
    return static_cast<qint64>(numeroO(c.Fields(0), 1.0)) + 1;
}

void DAO_Comandas::InicializarTabla()
{
    // Side dishes belong to the day's lines: they go with them, so that the next close does not
    // count them again.
    Transaccion tr(*ConexionBD);
    ConexionBD->comando(QStringLiteral("DELETE FROM Acompanamientos"));
    ConexionBD->comando(QStringLiteral("DELETE FROM Comandas WHERE NombreProducto <> ?"), {kControl});
    // The counter and delivery account series start again with the new day table.
    ConexionBD->comando(QStringLiteral("UPDATE Comandas SET tdc = 0, tdm = 0 WHERE NombreProducto = ?"), {kControl});
    ConexionBD->comando(QStringLiteral("DELETE FROM DescuentosCuenta"));
    tr.commit();
}

void DAO_Comandas::InicializarTabla(const QString& fotoComandas, const QString& fotoAcompanamientos)
{
    // The names are the close's own temporary tables, never user input.
    Transaccion tr(*ConexionBD);
    ConexionBD->comando(QStringLiteral("DELETE FROM Acompanamientos WHERE ID IN (SELECT Id FROM %1)")
                            .arg(fotoAcompanamientos));
    ConexionBD->comando(QStringLiteral("DELETE FROM Comandas WHERE COALESCE(NombreProducto, '') <> ? AND "
                                       "IdComanda IN (SELECT Id FROM %1)")
                            .arg(fotoComandas),
                        {kControl});
    ConexionBD->comando(QStringLiteral("UPDATE Comandas SET tdc = 0, tdm = 0 WHERE NombreProducto = ?"),
                        {kControl});
    // The discounts of the lines gone go with them; an account still open keeps its own.
    ConexionBD->comando(
        QStringLiteral("DELETE FROM DescuentosCuenta WHERE IdComanda NOT IN (SELECT IdComanda FROM Comandas)"));
    tr.commit();
}
