#include "invoices/ReversionFactura.h"

#include "foundation/base/Reparto.h"
#include "foundation/base/Utilidades.h"
#include "foundation/db/BloqueoFilas.h"
#include "foundation/db/EsperaOcupada.h"
#include "foundation/db/RstADO.h"
#include "foundation/db/clsConnAdmin.h"
#include "foundation/sync/DAO_Comunicaciones.h"
#include "orders/DAO_Comandas.h"
#include "orders/DAO_Correcciones.h"
#include "parties/cuentas/DAO_CxPg.h"
#include "parties/cuentas/DAO_Reservas.h"
#include "printing/imprimir.h"
#include "purchases/DAO_ComanCyG.h"
#include "settings/VariablesGlobales.h"
#include "users/clsUsuario.h"

#include <cmath>

namespace
{

constexpr int kTablaComandas = 6;
constexpr int kModoMinorista = 4;

// Money received for the invoice that has not been neutralised yet.
bool esPago(const Recordset& fila)
{
    return fila.texto(QStringLiteral("NombreProducto")).startsWith(QStringLiteral("Valor recibido")) &&
           fila.numero(QStringLiteral("Valor")) != 0.0;
}

bool esVenta(const Recordset& fila)
{
    return fila.texto(QStringLiteral("Concepto")) == QStringLiteral("Ventas");
}

// The invoice's last row that stays, whose table, date and waiter the justification carries.
struct UltimaFila {
    QString mesa;
    QString fecha;
    QString mesero;
};

UltimaFila ultimaDe(const Recordset& fila)
{
    return {fila.texto(QStringLiteral("idMesa")), fila.texto(QStringLiteral("Fecha")),
            fila.texto(QStringLiteral("Mesero"))};
}

} // namespace

ReversionFactura::ReversionFactura(qint64 idFactura, const QString& idMesa, int idCliente)
    : m_idFactura(idFactura), m_idMesa(idMesa), m_idCliente(idCliente)
{
}

bool ReversionFactura::mesaActiva() const
{
    return Utilidades::TipoMesa(m_idMesa) == 1 && mesaActivaEnTabla();
}

bool ReversionFactura::mesaActivaEnTabla() const
{
    return !RstADO::RsVacio(ConexionBD->Query(
        QStringLiteral("SELECT 1 FROM Comandas WHERE idMesa = ? AND Estado = 'Pendiente' LIMIT 1"),
        {m_idMesa}));
}

QString ReversionFactura::avisoMesaActiva(const QString& idMesa)
{
    return QStringLiteral("Existe una mesa activa ") + idMesa + QStringLiteral("  Tenga Cuidado !");
}

bool ReversionFactura::pideJustificacion()
{
    return JustificacionReversiones || EmailReversionFacturas;
}

QString ReversionFactura::nombrePagoAnulado(const QString& nombre, double valor)
{
    // Money received is stored negative; the name keeps the amount as it was received.
    return nombre + QStringLiteral("..") + QString::number(std::abs(valor), 'g', 15);
}

ReversionFactura::Impuestos ReversionFactura::recalcularImpuestos(const QString& producto, double valor)
{
    Recordset p = ConexionBD->Query(
        QStringLiteral("SELECT ImpX FROM PRODUCTOS WHERE NombreProducto = ? ORDER BY CodigoAB LIMIT 1"),
        {producto});
    if (RstADO::RsVacio(p))
        return {QStringLiteral("0"), 0.0, 0.0};
    Recordset t = ConexionBD->Query(
        QStringLiteral("SELECT DESCRIPCION, VR FROM XX0100 WHERE LEFT(NOMBRE, 8) = 'Impuesto' "
                       "AND RIGHT(NOMBRE, 1) = ? ORDER BY Id LIMIT 1"),
        {p.texto(QStringLiteral("ImpX"))});
    if (RstADO::RsVacio(t))
        return {QStringLiteral("0"), valor, 0.0};
    const double tasa = t.Fields(QStringLiteral("VR")).toString().trimmed().toDouble();
    // Kept as a saved order line keeps it, to the ten-thousandth: the account reopened adds its lines'
    // taxes up by rate before rounding, and so shows and prints the figures of the first invoice. A
    // line rounded to the peso on its own would move a rate's tax by a peso for every few lines.
    const double impuesto = Reparto::redondear(valor * tasa / (100.0 + tasa), 4);
    return {t.texto(QStringLiteral("DESCRIPCION")), Reparto::redondear(valor - impuesto, 4), impuesto};
}

QString ReversionFactura::avisoYaReversada(qint64 idFactura)
{
    return QStringLiteral("La factura N° %1 ya fue reversada en otra estación; no se reversó de nuevo.")
        .arg(idFactura);
}

bool ReversionFactura::reversar(const QString& justificacion)
{
    bool refusada = false;
    const EsperaOcupada::Motivo motivo(QStringLiteral("reversar la factura %1").arg(m_idFactura));
    ConexionBD->enTransaccion([&] {
        m_total = 0.0;
        m_yaReversada = false;
        BloqueoFilas::limitarEspera(*ConexionBD, 1000);
        // The invoice's rows, locked until the commit: a reversal from another station waits here
        // and then finds the invoice already reversed.
        Recordset filas = ConexionBD->Query(
            QStringLiteral(
                "SELECT * FROM Comandas WHERE idFactura = ? AND NombreProducto <> 'Registro de Control' "
                "ORDER BY IdComanda") +
                BloqueoFilas::clausula(*ConexionBD),
            {m_idFactura});
        if (DAO_Comandas::puntoDePrueba)
            DAO_Comandas::puntoDePrueba("reversar");
        // A reversed invoice keeps no money received and no settled sale row; reversing it again
        // would copy it to the voided-invoice log twice and undo its entries twice.
        bool vigente = false;
        for (; !filas.Eof() && !vigente; filas.MoveNext())
            vigente = esPago(filas) ||
                      (esVenta(filas) && filas.texto(QStringLiteral("Estado")) == QStringLiteral("Cancelado"));
        if (!vigente) {
            m_yaReversada = refusada = true;
            return;
        }
        filas.MoveFirst();
        refusada = mesaActiva();
        if (refusada)
            return;
        DAO_Comandas().comprobarFechaTrabajo();
        const bool minorista = ModoFuncionamiento == kModoMinorista;
        DAO_Correcciones correcciones;
        DAO_Comunicaciones comunicaciones;
        // Each row is written only when it is still as it was read: a change made meanwhile by another
        // station fails the reversal instead of being overwritten.
        filas.hacerActualizable(ConexionBD, QStringLiteral("Comandas"), QStringLiteral("IdComanda"));
        UltimaFila ultima{m_idMesa, FechaSistema, QString()};
        for (; !filas.Eof(); filas.MoveNext()) {
            const bool pago = esPago(filas);
            const bool venta = !pago && esVenta(filas);
            if (minorista && venta) {
                const qint64 id = static_cast<qint64>(filas.numero(QStringLiteral("IdComanda")));
                correcciones.EliminacionComanda(
                    id, filas.texto(QStringLiteral("idMesa")), filas.texto(QStringLiteral("NombreProducto")),
                    filas.numero(QStringLiteral("Cantidad")), filas.numero(QStringLiteral("Valor")),
                    filas.texto(QStringLiteral("Hora")), filas.texto(QStringLiteral("Mesero")),
                    QString::number(m_idFactura));
                // Queued as deleted for the central server, with its side dishes.
                DAO_Comandas().EliminarLineas({id});
                continue;
            }
            ultima = ultimaDe(filas);
            if (minorista && !pago)
                continue;
            if (pago) {
                correcciones.CopiaFacturaAnulada(filas);
                filas.setField(QStringLiteral("NombreProducto"),
                               nombrePagoAnulado(filas.texto(QStringLiteral("NombreProducto")),
                                                 filas.numero(QStringLiteral("Valor"))));
                filas.setField(QStringLiteral("Valor"), 0.0);
            } else if (venta) {
                correcciones.CopiaFacturaAnulada(filas);
                const double valor = filas.numero(QStringLiteral("Valor"));
                m_total += valor;
                const Impuestos impuestos =
                    recalcularImpuestos(filas.texto(QStringLiteral("NombreProducto")), valor);
                filas.setField(QStringLiteral("Estado"), QStringLiteral("Pendiente"));
                // An empty text, not a null: the reopened line reads as unpaid to every query that
                // compares Especie with a text.
                filas.setField(QStringLiteral("Especie"), QStringLiteral(""));
                filas.setField(QStringLiteral("ok"), QStringLiteral("0"));
                filas.setField(QStringLiteral("BImp"), impuestos.base);
                filas.setField(QStringLiteral("ImpVr"), impuestos.impuesto);
                filas.setField(QStringLiteral("ImpX"), impuestos.impX);
            }
            filas.Update();
            comunicaciones.setComunicacion(filas, kTablaComandas, QStringLiteral("A"),
                                           QString::fromLatin1(DAO_Comunicaciones::kServidorCentral));
        }

        if (pideJustificacion()) {
            const QString hora = Utilidades::Ahora();
            comunicaciones.setEmail(kTablaComandas,
                                    {QStringLiteral("Factura Anulada"), ultima.mesa, justificacion, 0,
                                     m_total, hora, ultima.mesero, m_idFactura, UsuarioActual.nombre(),
                                     QStringLiteral("Justificacion - Factura Anulada")});
            correcciones.JustificacionFacturaAnulada(justificacion, m_total, ultima.mesa, ultima.fecha,
                                                     ultima.mesero, m_idFactura);
        }

        const int factura = static_cast<int>(m_idFactura);
        DAO_ComanCyG().EliminarDescuentoFactura(factura);
        DAO_Reservas().ReversarReserva(factura);
        DAO_CxPg().EliminarVenta(factura, m_idCliente);
    });
    return !refusada;
}

void ReversionFactura::reimprimir(const QString& justificacion) const
{
    imprimir().Factura(m_idFactura, QString(), QString(), QStringLiteral("FACTURA ANULADA "),
                       justificacion + QStringLiteral("\r\nhora anulación") + Utilidades::Ahora(), QString());
}
