/*
 * Keeps the payment methods in memory as rows that pair each record with a state text, and
 * supplies the rules for editing single columns. cargar derives the state from the record, and
 * guardar turns it back into the visible flag before writing. Row order matters: the save skips
 * the first row by position, not by its state.
 */
#include "settings/panel/TemaMediosPago.h"

#include "foundation/base/NumeroTexto.h"
#include "settings/DAO_XX0100.h"
#include "users/Dao_Pw.h"

#include <algorithm>

void TemaMediosPago::cargar(const LecturaConfiguracion&)
{
    m_accesos = {QStringLiteral("CLIENTE")};
    const QStringList labores = Dao_Pw().getLabores();
    // value(0) gives an empty text for an empty list, so no roles and a blank first role are
    // treated alike, leaving just "CLIENTE".
    if (!labores.value(0).isEmpty())
        m_accesos << labores;
    m_filas.clear();
    const QList<MedioPago> medios = DAO_XX0100().getMediosPago(false);
    if (medios.value(0).Nombre.isEmpty())
        return;
    for (const MedioPago& m : medios)
        m_filas << Fila{m, estadoInicial(m)};
}

void TemaMediosPago::guardar(DAO_XX0100& dao)
{
    // The first row is the permanent method: the panel shows it but never writes it.
    for (int i = 1; i < m_filas.size(); ++i) {
        MedioPago m = m_filas.at(i).medio;
        // The state text overrides the flag loaded with the record; anything but "Activo" is saved
        // as not visible.
        m.Visible = m_filas.at(i).estado == QLatin1String("Activo");
        dao.setMedioPago(m);
    }
}

QString TemaMediosPago::estadoInicial(const MedioPago& medio)
{
    bool ok = false;
    const double codigo = NumeroTexto::leer(medio.Vr, &ok);
    // ok is needed because a text that is no number could otherwise pass for code 0.
    if (ok && codigo == 0)
        return QStringLiteral("Permanente");
    return medio.Visible ? QStringLiteral("Activo") : QStringLiteral("Inactivo");
}

QString TemaMediosPago::siguienteEstado(const QString& estado)
{
    // Any state other than "Activo" becomes "Activo", "Permanente" included.
    return estado == QLatin1String("Activo") ? QStringLiteral("Inactivo") : QStringLiteral("Activo");
}

bool TemaMediosPago::nombreEditable(const QString& nombre)
{
    return nombre == QLatin1String("Ninguno");
}

QString TemaMediosPago::textoUsuarios(const QStringList& elegidosEnOrden)
{
    QString texto;
    // Choosing A and then B gives "B, A, ": last chosen first, with a closing separator.
    // usuariosDe drops the empty piece that separator leaves and keeps the reversed order.
    for (auto it = elegidosEnOrden.crbegin(); it != elegidosEnOrden.crend(); ++it)
        texto += *it + QStringLiteral(", ");
    return texto;
}

QStringList TemaMediosPago::usuariosDe(const QString& texto)
{
    QStringList partes = texto.split(QStringLiteral(", "));
    partes.removeAll(QString());
    return partes;
}

std::optional<double> TemaMediosPago::descuentoAceptado(const QString& texto)
{
    bool ok = false;
    const double valor = NumeroTexto::leer(texto, &ok);
    // 99.5 is accepted, while 100 and texts that are no number give no value.
    if (!ok || valor >= 100)
        return std::nullopt;
    return valor;
}

QString TemaMediosPago::avisoDescuento()
{
    return QStringLiteral("El valor del descuento no puede ser superior al valor de la venta");
}

QStringList TemaMediosPago::estado() const
{
    QStringList r = ModeloTema::estado();
    for (const Fila& f : m_filas) {
        const MedioPago& m = f.medio;
        // Seventeen significant digits tell any two different doubles apart, and the image's cache
        // key stands for its contents, so a replaced picture shows as a change without comparing
        // pixels.
        r << QStringList{m.Nombre, m.Descripcion, m.Visible ? QStringLiteral("1") : QStringLiteral("0"), m.Vr,
                         QString::number(m.Vr2, 'g', 17), m.Usuario, QString::number(m.Imagen.cacheKey()),
                         m.acceso, f.estado}
                 .join(QLatin1Char('|'));
    }
    return r;
}
