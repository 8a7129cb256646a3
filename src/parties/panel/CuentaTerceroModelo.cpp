/*
 * Shows one party's pending account, settles it and prints it. abrir sets the party and calls
 * filtrar, which rebuilds the rows and their total; the texts, the colour and the vouchers work
 * from that list. pagar and imprimirEstado pass on the party number and the limit day instead of
 * the rows, so filtrar keeps day and list in step. Nothing is read again after a payment until
 * filtrar or abrir is called.
 */
#include "parties/panel/CuentaTerceroModelo.h"

#include "foundation/base/Dinero.h"
#include "foundation/base/ModuleMsg.h"
#include "foundation/base/Utilidades.h"
#include "parties/DAO_Terceros.h"
#include "parties/cuentas/ImpresionCxPg.h"
#include "parties/panel/RegistroCuentaModelo.h"
#include "parties/panel/ReglasTercero.h"
#include "settings/VariablesGlobales.h"
#include "users/clsUsuario.h"

void CuentaTerceroModelo::abrir(int idTercero, const QDate& fechaLimite)
{
    m_idTercero = idTercero;
    m_nombre = DAO_Terceros().getTercero(idTercero).nombre;
    filtrar(fechaLimite);
}

void CuentaTerceroModelo::filtrar(const QDate& fechaLimite)
{
    // Set first because the query below reads it, and pagar and imprimirEstado use it later.
    m_fecha = fechaLimite;
    m_filas.clear();
    m_total = 0.0;
    for (Recordset rs = m_dao.CuentaTercero(m_idTercero, Utilidades::FechaSql(m_fecha)); !rs.Eof();
         rs.MoveNext()) {
        Fila f;
        f.idComanda = static_cast<int>(rs.numero(QStringLiteral("idcomanda")));
        f.fecha = RegistroCuentaModelo::fechaCorta(rs.texto(QStringLiteral("fecha")));
        f.concepto = rs.texto(QStringLiteral("concepto"));
        f.valor = rs.numero(QStringLiteral("valor"));
        f.supervisor = rs.texto(QStringLiteral("Supervisor"));
        f.hora = rs.texto(QStringLiteral("Hora"));
        // Amounts are signed and offset each other: rows of 50000 and -80000 leave -30000.
        m_total += f.valor;
        m_filas << f;
    }
}

QString CuentaTerceroModelo::caption() const
{
    return QStringLiteral("Poveedor --> ") + m_nombre;
}

QString CuentaTerceroModelo::textoTotal() const
{
    if (Dinero::iguales(m_total, 0.0))
        return QString();
    // The wording follows the sign: 30000 reads as "Por Cobrar " and -30000 as "Por Pagar ".
    return (m_total > 0 ? QStringLiteral("Por Cobrar ") : QStringLiteral("Por Pagar ")) +
           Utilidades::FormatoMoneda(m_total);
}

CuentaTerceroModelo::Color CuentaTerceroModelo::color() const
{
    if (Dinero::iguales(m_total, 0.0))
        return Color::Ninguno;
    return m_total > 0 ? Color::VerdeClaro : Color::Rojo;
}

bool CuentaTerceroModelo::puedePagar()
{
    return UsuarioActual.FuncionActiva(QStringLiteral("Registrar Cuentas por Pagar"));
}

bool CuentaTerceroModelo::pagar(const QString& especie)
{
    // The limit is the day of the last filtrar, so the settlement covers the same range as the
    // list, and later rows are left alone.
    return ReglasTercero::resultadoPago(
        m_dao.cerrarCuenta(m_idTercero, especie, Utilidades::FechaSql(m_fecha)));
}

void CuentaTerceroModelo::imprimirEstado() const
{
    // Without a print destination the call does nothing.
    if (ImpresionCxPg* impresion = ImpresionCxPg::destino())
        impresion->CuentaTercero(m_idTercero, m_nombre, m_fecha.toString(QStringLiteral("dd/MM/yyyy")));
}

void CuentaTerceroModelo::imprimirRecibo(int fila) const
{
    // Checked before the question, so a grid without a current row, passing -1, does not ask in
    // vain.
    if (fila < 0 || fila >= m_filas.size())
        return;
    const RespuestaMensaje r = ModuleMsg::MensajeSimple(
        QStringLiteral("Esta seguro que desea imprimir el comprobante de este registro"),
        NombreEstablecimiento, IconoMensaje::Pregunta, BotonesMensaje::SiNo);
    if (r != RespuestaMensaje::Si)
        return;
    if (ImpresionCxPg* impresion = ImpresionCxPg::destino())
        impresion->ReciboCxPg(m_filas[fila].idComanda, QString());
}

void CuentaTerceroModelo::imprimirListaCxPg()
{
    if (ImpresionCxPg* impresion = ImpresionCxPg::destino())
        impresion->listaCxPg();
}
