/*
 * Holds the permanent discount and the happy hour while they are edited, and converts them to and
 * from settings rows. Simple boxes live in the base model, while the switch, the weekday rows and
 * the categories are members here. A load resets all of it, reads the general values, then the
 * days, then the categories. A save deletes the day and category rows before writing those still
 * in use. Typed changes stay in memory until that save.
 */
#include "settings/panel/TemaDescuentos.h"

#include "catalogue/DAO_Productos.h"
#include "foundation/base/ModuleMsg.h"
#include "foundation/base/NumeroTexto.h"
#include "settings/DAO_XX0100.h"
#include "settings/LecturaConfiguracion.h"
#include "settings/VariablesGlobales.h"

namespace
{

const QString kCasillaDescuento = QStringLiteral("chkDescuento");
const QString kValorDescuento = QStringLiteral("TextValorDescuento");
const QString kDesde = QStringLiteral("TxtDesde");
const QString kHasta = QStringLiteral("TxtHasta");
const QString kDescuentoGeneral = QStringLiteral("TxtHFDcto");
const QString kDetalle = QStringLiteral("TxtDetalleHoraFeliz");

const QString kRango = QStringLiteral("Hora Feliz Rango");
const QString kClaveDescuento = QStringLiteral("Hora Feliz Descuento");
const QString kAplicaA = QStringLiteral("Hora Feliz Aplica A");
const QString kSeparador = QStringLiteral("**");

QString claveDia(int n)
{
    return QStringLiteral("Hora Feliz Dia %1").arg(n);
}

// Text that is no number counts as 0, which both cargar and guardar take as a day without
// discount.
double numeroO0(const QString& texto)
{
    bool ok = false;
    const double n = NumeroTexto::leer(texto, &ok);
    return ok ? n : 0;
}

// A day's discount in percent: 0 is none, a negative one makes no sense; the ceiling is the box's own.
NumeroTexto::ReglaValor reglaDescuento()
{
    NumeroTexto::ReglaValor regla;
    regla.admiteCero = true;
    return regla;
}

} // namespace

QString TemaDescuentos::validar() const
{
    NumeroTexto::ReglaValor porcentaje;
    porcentaje.admiteCero = true;
    porcentaje.tope = 100;
    const std::pair<QString, QString> cajas[] = {
        {kValorDescuento, QStringLiteral("Porcentaje tope de Descuentos")},
        {kDescuentoGeneral, QStringLiteral("Descuento a Aplicar")}};
    for (const auto& [caja, etiqueta] : cajas) {
        // An empty box passes, so only typed text is judged. The first box that fails gives the
        // message and the second is then not looked at. With the ceiling at 100, "0,5" passes and
        // "101" is refused.
        if (texto(caja).trimmed().isEmpty())
            continue;
        const NumeroTexto::ValorTecleado leido = NumeroTexto::leerValor(texto(caja), porcentaje);
        if (!leido.valido)
            return etiqueta + QStringLiteral(": ") + leido.mensaje;
    }
    return {};
}

TemaDescuentos::TemaDescuentos()
{
    reiniciar();
}

void TemaDescuentos::reiniciar()
{
    declararCasilla(kCasillaDescuento);
    escribir(kValorDescuento, QStringLiteral("0"));
    for (const QString& c : {kDesde, kHasta, kDescuentoGeneral})
        escribir(c, QStringLiteral("00"));
    // An empty description box holds one blank; the count and the save trim it away.
    escribir(kDetalle, QStringLiteral(" "));
    m_habilitada = false;
    m_interruptorVisible = true;
    // The list must hold kDias entries from here on: dia, setHoraDia and fijarDescuentoDia index
    // it without looking at its size.
    m_dias = QList<Dia>(kDias);
    m_categorias.clear();
}

void TemaDescuentos::cargar(const LecturaConfiguracion& lectura)
{
    reiniciar();
    marcar(kCasillaDescuento, lectura.flagAplica(QStringLiteral("Descuento")));
    escribir(kValorDescuento, numeroComoTexto(lectura.texto(QStringLiteral("Valor Descuento")), QStringLiteral("0")));
    // The on/off state is not a value of its own: it is the visible flag of the "Hora Feliz Aplica
    // A" row, whose text is the description.
    m_habilitada = lectura.visible(kAplicaA);
    // The discount and the description come from their own rows even without a stored range, so
    // that the next Apply keeps them.
    leerGenerales(lectura.texto(kRango),
                  lectura.existe(kClaveDescuento) ? lectura.texto(kClaveDescuento) : QStringLiteral("00"),
                  lectura.existe(kAplicaA) ? lectura.texto(kAplicaA) : QStringLiteral(" "));

    for (int n = 1; n <= kDias; ++n) {
        // A day's row holds the hours in its text and the discount in its second value. With
        // "15**18" and "10" the day runs from 15 to 18 at 10 percent. Without a discount above 0
        // the row is passed over and the day keeps "00" in its three cells.
        const QString descuento = lectura.valor2(claveDia(n));
        if (numeroO0(descuento) > 0) {
            const QStringList horas = lectura.texto(claveDia(n)).split(kSeparador);
            Dia& d = m_dias[n - 1];
            d.desde = horas.value(0);
            d.hasta = horas.value(1);
            d.descuento = descuento;
        }
    }

    const QStringList categorias = DAO_Productos().getCategorias(QString());
    // An empty list, or one whose first name is empty, leaves the category grid empty.
    if (!categorias.isEmpty() && !categorias.first().isEmpty()) {
        const QStringList marcadas = DAO_XX0100().getCategoriasHoraFeliz();
        for (const QString& c : categorias)
            m_categorias << Categoria{c, marcadas.contains(c)};
    }
}

void TemaDescuentos::leerGenerales(const QString& rango, const QString& descuento, const QString& detalle)
{
    if (!rango.isEmpty()) {
        const QStringList partes = rango.split(kSeparador);
        // Only the hour is shown: "15:00:00**18:00:00" splits at the separator and is cut to "15"
        // and "18". An empty range leaves both hour boxes as they are.
        escribir(kDesde, partes.value(0).left(2));
        escribir(kHasta, partes.value(1).left(2));
    }
    // Both calls apply the switch's visibility rule, and their order counts: a new discount hides
    // the switch, then a new description shows it again.
    escribirDescuentoGeneral(descuento);
    escribirDetalle(detalle);
}

void TemaDescuentos::guardar(DAO_XX0100& dao)
{
    dao.setVariable(QStringLiteral("Descuento"), comoAplica(casilla(kCasillaDescuento)));
    dao.setVariable(QStringLiteral("Valor Descuento"), numeroComoTexto(texto(kValorDescuento), QStringLiteral("0")));
    // The minutes and seconds are fixed, so "15" and "18" become "15:00:00**18:00:00", the form
    // that leerGenerales cuts back to two characters.
    dao.setVariable(kRango, texto(kDesde) + QStringLiteral(":00:00**") + texto(kHasta) + QStringLiteral(":00:00"));
    dao.setVariable(kClaveDescuento, texto(kDescuentoGeneral));
    // The row first, then its flag: a flag set on a row not yet written would be lost.
    dao.setVariable(kAplicaA, texto(kDetalle).trimmed());
    dao.SetVisible(kAplicaA, m_habilitada);

    // The day rows are removed first because days without a discount are not written again;
    // without this, a discount set back to "00" would remain stored. The hours of such a day are
    // not kept either, so the next load shows "00" for them.
    dao.LimpiarHoraFelizDia();
    for (int n = 1; n <= kDias; ++n) {
        const Dia& d = m_dias.at(n - 1);
        if (numeroO0(d.descuento) > 0)
            dao.setVariable(claveDia(n), d.desde + kSeparador + d.hasta, d.descuento);
    }
    // Categories follow the same pattern: a row exists only for a ticked one, so the old rows must
    // go before the ticked ones are written.
    dao.LimpiarHoraFelizCategoria();
    for (const Categoria& c : m_categorias)
        if (c.marcada)
            dao.setVariable(QStringLiteral("HFC ") + c.nombre, QStringLiteral("Aplica"));
}

QString TemaDescuentos::textoInterruptor() const
{
    return m_habilitada ? QStringLiteral("Deshabilitar Hora Feliz") : QStringLiteral("Habilitar Hora Feliz");
}

void TemaDescuentos::pulsarInterruptor()
{
    // Switching off changes only the flag and leaves the boxes filled. The stored flag changes
    // when guardar runs.
    if (m_habilitada) {
        m_habilitada = false;
        return;
    }
    m_habilitada = true;
    // The values are read from the database at the time of the press, not from the
    // LecturaConfiguracion used by cargar, and they replace unsaved text in the general boxes.
    DAO_XX0100 dao;
    if (dao.HoraFelizMarcada())
        leerGenerales(dao.getVariable(kRango), dao.getVariable(kClaveDescuento), dao.getVariable(kAplicaA));
}

void TemaDescuentos::escribirDescuentoGeneral(const QString& t)
{
    // Writing the same text again must not count as a change, or it would hide the switch for
    // nothing.
    if (t == texto(kDescuentoGeneral))
        return;
    escribir(kDescuentoGeneral, t);
    m_interruptorVisible = false;
}

void TemaDescuentos::escribirDetalle(const QString& t)
{
    if (t == texto(kDetalle))
        return;
    escribir(kDetalle, t);
    m_interruptorVisible = true;
}

QString TemaDescuentos::contadorDetalle() const
{
    // Trimming makes the single blank of an empty description count as 0 and matches the text that
    // guardar stores.
    return QStringLiteral("Caracteres %1").arg(texto(kDetalle).trimmed().size());
}

bool TemaDescuentos::teclaHoraValida(QChar c)
{
    // QChar::isDigit also accepts digits of other scripts; the limit of 128 narrows it to 0 to 9.
    return c.isDigit() && c.unicode() < 128;
}

bool TemaDescuentos::rangoInvertido() const
{
    bool okDesde = false;
    bool okHasta = false;
    const int desde = texto(kDesde).trimmed().toInt(&okDesde);
    const int hasta = texto(kHasta).trimmed().toInt(&okHasta);
    // From 22 to 2 is inverted, so a range cannot run past midnight; 15 to 15 is not inverted.
    // Text that is no whole number gives false.
    return okDesde && okHasta && hasta < desde;
}

QString TemaDescuentos::mensajeRangoInvertido()
{
    return QStringLiteral("La Hora feliz debe iniciar a una hora \r\nmenor de la que termina Revise!");
}

void TemaDescuentos::setHoraDia(int n, int columna, const QString& hora)
{
    // Rows outside 1 to 7 are ignored, as is a column other than 1 or 2. The hour is stored as
    // given, with no check here.
    if (n < 1 || n > kDias)
        return;
    if (columna == 1)
        m_dias[n - 1].desde = hora;
    else if (columna == 2)
        m_dias[n - 1].hasta = hora;
}

bool TemaDescuentos::fijarDescuentoDia(int n, const QString& t)
{
    if (n < 1 || n > kDias)
        return false;
    // An emptied cell is a day without discount; anything else is a percent the rule takes, and a
    // refused text leaves the day as it was.
    if (t.trimmed().isEmpty()) {
        m_dias[n - 1].descuento = t;
        return true;
    }
    const NumeroTexto::ValorTecleado leido = NumeroTexto::leerValor(t, reglaDescuento());
    if (!leido.valido) {
        ModuleMsg::MensajeSimple(leido.mensaje, NombreEstablecimiento, IconoMensaje::Exclamacion);
        return false;
    }
    // Exactly 90 is refused, while "89,5" is kept. Unlike an unreadable text, this refusal changes
    // the day to "00", so a caller must show the cell again even though the result is false.
    if (leido.valor >= kTopeDescuentoDia) {
        ModuleMsg::MensajeSimple(QStringLiteral("No es posible aplicar un descuento superiror o igual a 90%"),
                                 NombreEstablecimiento, IconoMensaje::Exclamacion);
        m_dias[n - 1].descuento = QStringLiteral("00");
        return false;
    }
    // Stored in the settings' one form: "11.5" and "11,5" both keep "11,5".
    m_dias[n - 1].descuento = NumeroTexto::escribirSimple(leido.valor);
    return true;
}

void TemaDescuentos::alternarCategoria(int indice)
{
    if (indice >= 0 && indice < m_categorias.size())
        m_categorias[indice].marcada = !m_categorias[indice].marcada;
}

QStringList TemaDescuentos::estado() const
{
    // The base state covers only the boxes, so the members that guardar writes are appended. The
    // switch's visibility is left out because it is not stored.
    QStringList r = ModeloTema::estado();
    r << (m_habilitada ? QStringLiteral("habilitada") : QStringLiteral("deshabilitada"));
    for (const Dia& d : m_dias)
        r << d.desde + QLatin1Char('|') + d.hasta + QLatin1Char('|') + d.descuento;
    for (const Categoria& c : m_categorias)
        r << c.nombre + (c.marcada ? QStringLiteral("=X") : QString());
    return r;
}
