#include "parties/panel/PrePagoModelo.h"

#include "foundation/base/Dinero.h"
#include "foundation/base/ModuleMsg.h"
#include "foundation/base/NumeroTexto.h"
#include "foundation/base/Utilidades.h"
#include "foundation/db/DatabaseError.h"
#include "parties/DAO_Terceros.h"
#include "parties/cuentas/DAO_CxPg.h"
#include "parties/panel/ReglasTercero.h"
#include "reports/FormatosReporte.h"
#include "settings/VariablesGlobales.h"
#include "users/clsUsuario.h"

QString PrePago::codigoTipo(int indiceTipo)
{
    return indiceTipo == 0 ? QStringLiteral("01") : QStringLiteral("02");
}

QStringList PrePago::tipos()
{
    return {QStringLiteral("01 - Manilla"), QStringLiteral("02 - Tarjeta cliente fiel")};
}

AbonoPrePagoModelo::Campo AbonoPrePagoModelo::grabar(const Abono& abono)
{
    // Blanks around the number would name another account than the one on the wristband.
    const QString cuenta = abono.cuenta.trimmed();
    if (cuenta.isEmpty()) {
        ReglasTercero::advertir(QStringLiteral("Debe escribir un numero de tarjeta o servicio"));
        return Campo::Cuenta;
    }
    if (abono.especie.isEmpty()) {
        ReglasTercero::advertir(QStringLiteral("Debe seleccionar la especie del medio de pago"));
        return Campo::Especie;
    }
    if (abono.tipo < 0) {
        ReglasTercero::advertir(QStringLiteral("Debe seleccionar un tipo prepago"));
        return Campo::Tipo;
    }
    // Pesos as a Colombian writes them: "20.000" is twenty thousand, and a fraction only where the
    // business bills with decimals. A deposit is never negative: "-5" is refused, not stored as a
    // deposit of 5. Zero stays as it was: the ledger takes it.
    const NumeroTexto::ValorTecleado leido =
        NumeroTexto::leerValor(abono.valor, NumeroTexto::reglaDe(NumeroTexto::ClaseNumero::Dinero));
    if (!leido.valido) {
        ReglasTercero::advertir(NumeroTexto::esNumero(abono.valor, false) ? leido.mensaje
                                                                          : QStringLiteral("Error en el valor del abono"));
        return Campo::Valor;
    }
    const double valor = leido.valor;
    const QString especie =
        abono.especie == QLatin1String("Efectivo") ? QStringLiteral("Efectivo") : QStringLiteral("Tarjeta");
    try {
        DAO_CxPg().RegistrarCredito(PrePago::kTerceroPrePago, UsuarioActual.nombre(), valor,
                                    PrePago::codigoTipo(abono.tipo) + QStringLiteral(" - ") + cuenta, especie,
                                    QString(), 0, QString());
    } catch (const DatabaseError& e) {
        ReglasTercero::errorBase(e, QStringLiteral("cmdGrabar_Click"), QStringLiteral("frmRPrePago"));
        return Campo::Fallo;
    }
    ModuleMsg::MensajeSimple(QStringLiteral("Registro Completo"), NombreEstablecimiento,
                             IconoMensaje::Informacion);
    return Campo::Ninguno;
}

Recordset AbonoPrePagoModelo::consultar(int indiceTipo, const QString& cuenta)
{
    const QString tipo = PrePago::codigoTipo(indiceTipo);
    DAO_CxPg dao;
    Recordset rs = dao.getCuentaPrePago(tipo, cuenta.trimmed());
    // Each movement as the cashier reads pesos and days everywhere else: "$ 40.000", "15/12/2026".
    const int val = rs.indiceCampo(QStringLiteral("VAL"));
    const int fecha = rs.indiceCampo(QStringLiteral("FECHA"));
    for (QVariantList& fila : rs.filasEditables()) {
        fila[val] = FormatoReporte::M2(fila[val].toDouble());
        const QDate dia = Utilidades::LeerFecha(fila[fecha]);
        if (dia.isValid())
            fila[fecha] = dia.toString(QStringLiteral("dd/MM/yyyy"));
    }
    // The same movements as the list, summed as numbers: money available is stored negative.
    m_total = -dao.getSaldoPrePago(tipo, cuenta.trimmed());
    return rs;
}

QString AbonoPrePagoModelo::textoTotal() const
{
    return QStringLiteral("Saldo Total ") + FormatoReporte::M2(m_total);
}

QString AbonoPrePagoModelo::nombreArchivo(const QString& cuenta)
{
    return QStringLiteral("Cuenta codigo ") + cuenta;
}

void ClienteSateliteModelo::iniciar(double valorVenta)
{
    m_valorVenta = valorVenta;
    m_tipoPrePago.clear();
    limpiar();
    m_idCliente = 0;
    m_fechaPago.clear();
    m_enlace.clear();
}

void ClienteSateliteModelo::limpiar()
{
    m_cliente = DatosTercero();
    m_documento.clear();
    m_saldo = 0.0;
    m_cifras = false;
}

void ClienteSateliteModelo::elegirTipo(const QString& tipoPrePago)
{
    m_tipoPrePago = tipoPrePago;
    limpiar();
}

bool ClienteSateliteModelo::buscar(const QString& documento)
{
    if (!m_tipoPrePago.isEmpty()) {
        // A prepaid account is its number: one without movements has nothing to spend.
        limpiar();
        saldoPrePago(m_tipoPrePago, documento);
        m_documento = documento;
        return m_cifras;
    }
    const DatosTercero cliente = DAO_Terceros().getTerceroDocumento(documento);
    if (cliente.idTercero <= 0) {
        // Figures left on screen from another customer would invite charging the wrong one.
        limpiar();
        ReglasTercero::advertir(QStringLiteral("Cliente no encontrado"));
        return false;
    }
    m_cliente = cliente;
    m_documento = documento;
    const double debe = DAO_CxPg().getSaldoTercero(cliente.idTercero);
    m_saldo = CupoCrediticioClientes ? cliente.Cupo - debe : -debe;
    m_cifras = true;
    return true;
}

void ClienteSateliteModelo::saldoPrePago(const QString& tipo, const QString& cuenta)
{
    if (cuenta.trimmed().isEmpty())
        return;
    m_saldo = -DAO_CxPg().getSaldoPrePago(tipo, cuenta.trimmed());
    m_cifras = true;
}

bool ClienteSateliteModelo::cubre() const
{
    return diferencia() > 0.0 && !Dinero::iguales(m_saldo, m_valorVenta);
}

bool ClienteSateliteModelo::aceptarPrePago(const QString& cuenta)
{
    if (cuenta.trimmed().isEmpty()) {
        ReglasTercero::advertir(QStringLiteral("Debe escribir un numero de tarjeta o servicio"));
        return false;
    }
    buscar(cuenta); // the balance as it stands now, whatever was shown before
    // Spending the whole balance is allowed; a cent short is not.
    if (m_saldo < m_valorVenta && !Dinero::iguales(m_saldo, m_valorVenta)) {
        ReglasTercero::advertir(QStringLiteral("El saldo prepago no cubre el valor de la venta"));
        return false;
    }
    m_enlace = m_tipoPrePago + QStringLiteral(" - ") + cuenta.trimmed();
    m_idCliente = PrePago::kTerceroPrePago;
    m_fechaPago.clear();
    return true;
}

bool ClienteSateliteModelo::aceptar(const QString& documento, const QString& fecha)
{
    if (!m_tipoPrePago.isEmpty())
        return aceptarPrePago(documento);
    if (documento != m_documento && !documento.isEmpty() && !buscar(documento))
        return false;
    if (documento.isEmpty())
        limpiar();
    if (m_cliente.idTercero > 0 && cubre()) {
        m_enlace = QStringLiteral("01 - ") + documento;
        m_idCliente = m_cliente.idTercero;
        m_fechaPago = fecha;
    } else {
        m_enlace.clear();
        m_idCliente = -1;
        m_fechaPago.clear();
    }
    return true;
}

void ClienteSateliteModelo::cerrar()
{
    m_valorVenta = 0.0;
    m_fechaPago.clear();
    m_idCliente = 0;
}
