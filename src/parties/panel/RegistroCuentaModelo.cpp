/*
 * Keeps one party's account screen: it loads the statement, checks a typed movement, posts it
 * through m_dao and reloads. A party is chosen first, then the sign, then the form of payment,
 * because choosing a sign clears the form. The balance is the sum of the statement rows, positive
 * when the party owes the business and negative when the business owes the party. A save turns the
 * typed text into a positive amount, and the sign picks the ledger call. Payments and attendance
 * are read afresh on request and shaped by static functions that touch no member.
 */
#include "parties/panel/RegistroCuentaModelo.h"

#include "foundation/base/Dinero.h"
#include "foundation/base/ModuleMsg.h"
#include "foundation/base/NumeroTexto.h"
#include "settings/VariablesGlobales.h"
#include "users/DAO_Program.h"
#include "users/clsAsistencia.h"
#include "users/clsUsuario.h"

#include <QDate>
#include <QStringList>

#include <algorithm>

namespace
{

const QString kPreguntaCero =
    QStringLiteral("       El Saldo de este tercero sera CERO despues de esta accion       \n"
                   "       Oprima Si  y conservara  todos los registros  historicos? \n"
                   "De lo contrario realice esta operacion por consulta de Terceros Gracias ");

void informar(const QString& texto, const QString& titulo, IconoMensaje icono = IconoMensaje::Informacion)
{
    ModuleMsg::MensajeSimple(texto, titulo, icono);
}

// Minutes since midnight of "h:mm[:ss]"; -1 for anything else.
int minutosDe(const QString& hora)
{
    const QStringList partes = hora.trimmed().split(QLatin1Char(':'));
    // Splitting an empty text gives one empty part, so a missing hour ends here. A third part, the
    // seconds, is accepted but not read: "7:30:15" gives 450.
    if (partes.size() < 2)
        return -1;
    bool okH = false;
    bool okM = false;
    const int h = partes[0].toInt(&okH);
    const int m = partes[1].toInt(&okM);
    if (!okH || !okM || h < 0 || m < 0 || m > 59)
        return -1;
    return h * 60 + m;
}

// An amount as the value box shows it: "." groups thousands, "," marks decimals where the business
// bills with them. A number the money rule refuses ("20,5" in whole pesos, "20,000") leaves its
// message in `rechazo`; zero and sign are left to the save's own checks.
bool leerNumero(const QString& texto, double* valor, QString* rechazo)
{
    NumeroTexto::ReglaValor dinero;
    dinero.dinero = true;
    dinero.admiteCero = true;
    dinero.admiteNegativo = true;
    const NumeroTexto::ValorTecleado leido = NumeroTexto::leerValor(texto, dinero);
    // Text that is no number at all returns false with `rechazo` still empty. grabar relies on
    // that difference: a filled message is shown as it is, an empty one leads to its own wording.
    if (leido.valido)
        *valor = leido.valor;
    else if (NumeroTexto::esNumero(texto, false))
        *rechazo = leido.mensaje;
    return leido.valido;
}

} // namespace

// The order of the rows matters, since clicConcepto takes a row index into this list. Three of the
// credit concepts share code 511095001, so only the text tells them apart. Signo::Ninguno also
// gets the credit list, the same choice captionNota makes.
QList<RegistroCuentaModelo::Concepto> RegistroCuentaModelo::conceptosNota(Signo signo)
{
    if (signo == Signo::PorCobrar)
        return {{QStringLiteral("Multa"), 429505001}, {QStringLiteral("Consumo Restaurante"), 429506001}};
    return {{QStringLiteral("Honorarios"), 511095001},
            {QStringLiteral("Propinas"), 237095001},
            {QStringLiteral("Reconocimiento Extraordinario"), 510595001},
            {QStringLiteral("Festivos"), 511095001},
            {QStringLiteral("Comisiones"), 511095001}};
}

QString RegistroCuentaModelo::captionNota(Signo signo)
{
    return signo == Signo::PorCobrar ? QStringLiteral("Nota Debito") : QStringLiteral("Nota Credito");
}

QString RegistroCuentaModelo::tiempoPresente(const QString& entrada, const QString& salida)
{
    // For 22:00 to 6:15 the minutes are 1320 and 375; the exit becomes 1815, the difference is 495
    // and the result is "8:15". Equal times give "0:00".
    const int desde = minutosDe(entrada);
    int hasta = minutosDe(salida);
    if (desde < 0 || hasta < 0)
        return QStringLiteral("---");
    // Only an exit earlier than the entry belongs to the next day.
    if (hasta < desde)
        hasta += 24 * 60;
    const int total = hasta - desde;
    return QStringLiteral("%1:%2").arg(total / 60).arg(total % 60, 2, 10, QLatin1Char('0'));
}

QString RegistroCuentaModelo::fechaCorta(const QString& fecha)
{
    // Only the first ten characters are parsed, so a time after the date is dropped: "2024-03-05
    // 14:20:00" becomes "05/03/2024". Text that does not parse comes back whole, not cut.
    const QDate d = QDate::fromString(fecha.left(10), QStringLiteral("yyyy-MM-dd"));
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : fecha;
}

// Walks the rows from last to first and compares each payment date with the run's date only, so
// equal dates must be adjacent in the input. With rows 100 and 200 paid on one day and 50 on a
// later one, the result is 50, total 50, 200, 100, total 300.
QList<RegistroCuentaModelo::FilaPago> RegistroCuentaModelo::agruparPagos(const QList<FilaPago>& cerrados,
                                                                         const QString& fechaNegocio)
{
    QList<FilaPago> r;
    if (cerrados.isEmpty())
        return r;
    Color color = Color::Verde;
    // Starting with the last row's own payment date keeps the first pass from closing an empty
    // run.
    QString clave = cerrados.last().fechaPago;
    double suma = 0.0;
    // Captures `suma` by reference, so it must be called before the sum goes back to zero. The row
    // keeps Color::Ninguno and carries the business date as its payment date.
    auto totalDe = [&](const QString& primera) {
        FilaPago t;
        t.fecha = primera;
        t.concepto = QStringLiteral("Valor Total  ");
        t.valor = suma;
        t.fechaPago = fechaNegocio;
        t.total = true;
        return t;
    };
    for (int i = cerrados.size() - 1; i >= 0; --i) {
        FilaPago f = cerrados[i];
        if (f.fechaPago != clave) {
            r << totalDe(f.fecha.left(5));
            color = color == Color::Verde ? Color::Plata : Color::Verde;
            suma = 0.0;
            clave = f.fechaPago;
        }
        // Keeps "dd/MM" of the "dd/MM/yyyy" text that pagos supplies.
        f.fecha = f.fecha.left(5);
        f.color = color;
        f.total = false;
        suma += f.valor;
        r << f;
    }
    // The loop closes a run only when the next one begins, so the last run needs its total here.
    r << totalDe(clave);
    return r;
}

QList<RegistroCuentaModelo::FilaAsistencia>
RegistroCuentaModelo::filasAsistencia(const QList<clsAsistencia>& registros)
{
    QList<FilaAsistencia> r;
    QList<QDate> fechas;
    int n = 0;
    for (const clsAsistencia& a : registros) {
        FilaAsistencia f;
        f.fecha = a.Fecha.toString(QStringLiteral("dd/MM/yyyy"));
        f.entrada = a.Entrada.trimmed();
        f.salida = a.Salida.trimmed();
        f.permanencia = tiempoPresente(f.entrada, f.salida);
        f.accesos = a.Accesos;
        // Numbered in the order received, before the sort, so the numbers need not ascend in the
        // result.
        f.numero = ++n;
        f.domingo = a.Dia == QLatin1String("Domingo");
        r << f;
        fechas << a.Fecha;
    }
    // By date; rows of the same date keep the order received.
    QList<int> orden;
    for (int i = 0; i < r.size(); ++i)
        orden << i;
    // Sorts indexes by the real dates kept in `fechas`, which runs parallel to `r`. The formatted
    // text would sort by day first, putting 05/03/2024 before 20/02/2024.
    std::stable_sort(orden.begin(), orden.end(), [&](int a, int b) { return fechas[a] < fechas[b]; });
    QList<FilaAsistencia> ordenadas;
    for (int i : orden)
        ordenadas << r[i];
    return ordenadas;
}

bool RegistroCuentaModelo::elegirTercero(int idTercero, const QString& nombre)
{
    // The refusal comes before any member changes, so the party chosen earlier and its statement
    // remain.
    if (idTercero == UsuarioActual.id()) {
        informar(QStringLiteral("No se puede anotar una cuenta a si mismo"), NombreEstablecimiento);
        return false;
    }
    m_idTercero = idTercero;
    m_nombre = nombre;
    cargarEstado();
    return true;
}

void RegistroCuentaModelo::elegirSigno(Signo signo)
{
    m_signo = signo;
    // A form chosen for the earlier sign must not carry over, so elegirForma has to come after
    // this call.
    m_forma = Forma::Ninguna;
}

QString RegistroCuentaModelo::clicConcepto(int fila, const QString& conceptoActual)
{
    const QList<Concepto> conceptos = conceptosNota(m_signo);
    if (fila < 0 || fila >= conceptos.size())
        return conceptoActual;
    // The code stays until another row is clicked, and registrar passes it with cash and card
    // movements as well as notes. A row outside the list changes neither code nor text.
    m_codigo = conceptos[fila].codigo;
    return conceptos[fila].texto + QStringLiteral("  ") + conceptoActual;
}

void RegistroCuentaModelo::limpiar()
{
    m_idTercero = 0;
    m_nombre.clear();
    m_signo = Signo::Ninguno;
    m_forma = Forma::Ninguna;
    m_saldo = 0.0;
    m_estado.clear();
}

void RegistroCuentaModelo::cargarEstado()
{
    // Rows and balance are rebuilt together from zero, so repeated calls do not add up twice.
    m_estado.clear();
    m_saldo = 0.0;
    for (Recordset rs = m_dao.CuentaTercero(m_idTercero, QString()); !rs.Eof(); rs.MoveNext()) {
        FilaEstado f;
        f.idComanda = static_cast<int>(rs.numero(QStringLiteral("idcomanda")));
        f.fecha = fechaCorta(rs.texto(QStringLiteral("fecha")));
        f.concepto = rs.texto(QStringLiteral("concepto"));
        f.valor = rs.numero(QStringLiteral("valor"));
        m_saldo += f.valor;
        m_estado << f;
    }
}

QString RegistroCuentaModelo::etiquetaSaldo() const
{
    // Zero is decided by Dinero::iguales before the sign is looked at, the same test colorEstado
    // uses, so label and colour agree.
    if (Dinero::iguales(m_saldo, 0.0))
        return QString();
    return m_saldo < 0 ? QStringLiteral("Valor a Pagar es ") : QStringLiteral("Valor a Cobrar  es ");
}

RegistroCuentaModelo::Color RegistroCuentaModelo::colorEstado() const
{
    if (Dinero::iguales(m_saldo, 0.0))
        return Color::Ninguno;
    return m_saldo < 0 ? Color::Rojo : Color::Verde;
}

QList<RegistroCuentaModelo::FilaPago> RegistroCuentaModelo::pagos(const QString& fechaNegocio)
{
    QList<FilaPago> cerrados;
    for (Recordset rs = m_dao.PagosCerradosTercero(m_idTercero); !rs.Eof(); rs.MoveNext()) {
        FilaPago f;
        f.fecha = fechaCorta(rs.texto(QStringLiteral("fecha")));
        f.concepto = rs.texto(QStringLiteral("concepto"));
        f.valor = rs.numero(QStringLiteral("valor"));
        f.fechaPago = fechaCorta(rs.texto(QStringLiteral("fechapago")));
        cerrados << f;
    }
    return agruparPagos(cerrados, fechaNegocio);
}

QList<RegistroCuentaModelo::FilaAsistencia> RegistroCuentaModelo::asistencia()
{
    // Attendance is looked up by the party's name, not its key, so elegirTercero must have set the
    // name.
    return filasAsistencia(DAO_Program().getAsistenciaIndividual(m_nombre));
}

QString RegistroCuentaModelo::nombreExportacion(const QString& textoBusqueda) const
{
    return QStringLiteral("Estado de Cuenta ") + textoBusqueda;
}

RegistroCuentaModelo::Fin RegistroCuentaModelo::grabar(const QString& textoValor, const QString& concepto,
                                                       bool soloValor)
{
    double valor = 0.0;
    QString rechazo;
    const bool numerico = leerNumero(textoValor, &valor, &rechazo);
    // Runs even with `soloValor`: a number the money rule refuses is never treated as a missing
    // amount.
    if (!rechazo.isEmpty()) {
        informar(rechazo, NombreEstablecimiento, IconoMensaje::Exclamacion);
        return Fin::Rechazado;
    }
    if (soloValor) {
        // Only the amount is checked: anything that is no number counts as no amount.
    } else if (!numerico) {
        informar(QStringLiteral("Debe escribir un valor valido"), QString());
        // Blanks count, since the text is not trimmed: three characters are refused and four pass.
        return Fin::Rechazado;
    } else if (concepto.size() <= 3) {
        informar(QStringLiteral("Debe escribir un concepto valido"), QString());
        // elegirTercero compares keys; this second check of the user's own account compares names.
        return Fin::Rechazado;
    } else if (m_nombre == UsuarioActual.nombre()) {
        informar(QStringLiteral("No puede hacer registros a su misma cuenta"), NombreEstablecimiento,
                 IconoMensaje::Ninguno);
        return Fin::Rechazado;
    }
    // Refuses zero and negative amounts. Text that is no number gets this far only with
    // `soloValor`.
    if (!numerico || !(valor > 0)) {
        informar(QStringLiteral("Debe Agregar un valor de registro"), NombreEstablecimiento,
                 IconoMensaje::Exclamacion);
        return Fin::Rechazado;
    }
    // Gives the amount the sign it has in the balance. With a balance of 50000, a "Por Pagar" of
    // 50000 is a movement of -50000; its negation equals the balance, so the account would end at
    // zero and the user is asked first.
    const double movimiento = m_signo == Signo::PorPagar ? -valor : valor;
    if (Dinero::iguales(-movimiento, m_saldo)) {
        const RespuestaMensaje r = ModuleMsg::MensajeSimple(kPreguntaCero, QStringLiteral("Interrogante"),
                                                            IconoMensaje::Pregunta, BotonesMensaje::SiNo);
        // Any answer but Si posts nothing, yet the save still counts as finished.
        if (r != RespuestaMensaje::Si)
            return Fin::Terminado;
    }
    registrar(concepto, valor);
    return Fin::Terminado;
}

bool RegistroCuentaModelo::registrar(const QString& concepto, double valor)
{
    // Reached only through `soloValor`, since the full checks already refuse short concepts. The
    // chosen party is cleared too.
    if (concepto.isEmpty()) {
        informar(QStringLiteral("Sin Concepto no se puede continuar "), NombreEstablecimiento);
        limpiar();
        return false;
    }
    QString tipo;
    switch (m_forma) {
    case Forma::Efectivo:
        tipo = QStringLiteral("Efectivo");
        break;
    case Forma::Tarjeta:
        tipo = QStringLiteral("Tarjeta");
        break;
    default:
        // Both Forma::Nota and Forma::Ninguna post as a note, "NC" for what the business owes and
        // "ND" otherwise.
        tipo = m_signo == Signo::PorPagar ? QStringLiteral("NC") : QStringLiteral("ND");
        break;
    }
    // The amount goes to the ledger positive in both directions; the choice of call carries the
    // sign. With Signo::Ninguno neither call runs and the result stays false.
    bool ok = false;
    if (m_signo == Signo::PorPagar)
        ok = m_dao.RegistrarCredito(m_idTercero, UsuarioActual.nombre(), valor, concepto, tipo, QString(),
                                    m_codigo, QString());
    else if (m_signo == Signo::PorCobrar)
        ok = m_dao.RegistrarDebito(m_idTercero, UsuarioActual.nombre(), valor, concepto, tipo, QString(),
                                   m_codigo, QString());
    // Reloaded whatever the outcome, so the rows and balance come from the ledger and not from
    // adding the movement here.
    cargarEstado();
    return ok;
}
