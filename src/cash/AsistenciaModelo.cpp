/*
 * Builds the attendance list of the business date, lets the cashier change marks and notes, and
 * stores the result. Loading turns each schedule row into a Fila, whose mark comes from an earlier
 * confirmation or from the hours worked. Confirming writes the whole list first and only then
 * decides whether the till's flag may be set, from the absent rows that lack a proper note.
 */
#include "cash/AsistenciaModelo.h"

#include "foundation/base/ModuleMsg.h"
#include "foundation/base/Utilidades.h"
#include "foundation/db/DatabaseError.h"
#include "settings/VariablesGlobales.h"
#include "users/DAO_Program.h"
#include "users/clsUsuario.h"

#include <optional>

namespace
{

const QString kSi = QStringLiteral("Si");
const QString kNo = QStringLiteral("No");
// Every stored note carries this marker once; it is not part of what the cashier typed.
const QString kMarcador = QStringLiteral("x");

// The hour of a time stored "HH:mm:ss" or "H:mm:ss"; nothing for any other text.
std::optional<int> horaDe(const QString& tiempo)
{
    // The length tells the two forms apart: "08:15:00" has 8 characters and gives 8, "8:15:00" has
    // 7 and also gives 8. Minutes and seconds are not read.
    const QString t = tiempo.trimmed();
    QString digitos;
    if (t.size() == 8)
        digitos = t.left(2);
    else if (t.size() == 7)
        digitos = t.left(1);
    else
        return std::nullopt;
    // Text of the right length but without digits in front, such as "ab:15:00", ends as no hour
    // instead of 0.
    bool ok = false;
    const int h = digitos.toInt(&ok);
    if (!ok)
        return std::nullopt;
    return h;
}

QDate fechaNegocio()
{
    // Prefers the date already held as a QDate and parses the text form only when that one is not
    // valid.
    return FechaSistemaDia.isValid() ? FechaSistemaDia : Utilidades::LeerFecha(FechaSistema);
}

} // namespace

QString AsistenciaModelo::instruccionInicial()
{
    return QStringLiteral(
        "Confirme la Asistencia:  Las Filas en rojo presentan  inconsistecia,  Esta persona no se presento a "
        "trabajar  es necesario  colocar una justificacion  de este hecho.    Las filas en verde no tienen "
        "inconveniente cualquier novedad debe ser descrita.   Las personas en verde se entiende que "
        "asistieron , "
        "los que estan en rojo no.");
}

QString AsistenciaModelo::instruccionCarga()
{
    return QStringLiteral(
        "Confirmacion de Asistencia:   Las Personas señaladas en Rojo no se presentaron a "
        "trabajar, las que estan en verde si\r\n"
        "es necesario  colocar una justificacion de el hecho a las rojas o cambiarle a verde si "
        "asistieron.    Las filas en verde no tienen inconveniente cualquier novedad debe ser "
        "descrita.   Las personas en verde se entiende que asistieron");
}

QString AsistenciaModelo::marca(const QString& entrada, const QString& salida, int accesos,
                                const QString& confirmacion)
{
    // Any two-character text counts as a stored mark, so a later load does not recalculate what
    // was confirmed.
    if (confirmacion.size() == 2)
        return confirmacion;
    const std::optional<int> desde = horaDe(entrada);
    std::optional<int> hasta = horaDe(salida);
    if (!desde || !hasta || accesos < 2)
        return kNo;
    // Carries a shift over midnight: in at 18:00:00 and out at 02:30:00 becomes 26 - 18 = 8, which
    // is "Si". Without the 24 it would be -16 and the person would count as absent.
    if (*hasta < 5)
        *hasta += 24;
    // Whole hours are compared: 08:50:00 to 16:05:00 gives 16 - 8 = 8 and counts as worked.
    return *hasta - *desde >= 8 ? kSi : kNo;
}

bool AsistenciaModelo::sinConfirmar(const Fila& fila)
{
    // The length includes spaces: "viaje" has 5 characters and is enough, "gripe" too, while
    // "cita" has 4 and leaves the row pending.
    return fila.marca == kNo && fila.notas.size() < 5;
}

void AsistenciaModelo::CargarAsistencia()
{
    m_filas.clear();
    // Reset before reading, so a failed reload cannot leave the earlier list marked as loaded.
    m_cargada = false;
    try {
        for (Recordset rs = DAO_Program().asistenciaDia(fechaNegocio()); !rs.Eof(); rs.MoveNext()) {
            Fila f;
            f.nombre = rs.texto(QStringLiteral("Nombre"));
            f.marca =
                marca(rs.texto(QStringLiteral("Entrada")), rs.texto(QStringLiteral("Salida")),
                      rs.Fields(QStringLiteral("Accesos")).toInt(), rs.texto(QStringLiteral("Confirmacion")));
            f.notas = rs.texto(QStringLiteral("Detalle"));
            // Takes off one marker only, because confirmar() puts one on: a typed "xyz" is stored
            // as "xxyz" and comes back as "xyz".
            if (f.notas.startsWith(kMarcador))
                f.notas.remove(0, kMarcador.size());
            m_filas << f;
        }
    } catch (const DatabaseError& e) {
        // The error may come after some rows were added; a partial list is dropped rather than
        // shown as the full staff.
        m_filas.clear();
        ModuleMsg::MensajeAdvertencia(e.text(), NombreEstablecimiento);
        return;
    }
    // Reached also when the date has no rows, so an empty list can still be a loaded one.
    m_cargada = true;
}

void AsistenciaModelo::alternar(int indice)
{
    if (indice < 0 || indice >= m_filas.size())
        return;
    // A reference, so the change lands in the stored row. An index outside the list was turned
    // away above.
    QString& m = m_filas[indice].marca;
    m = m == kSi ? kNo : kSi;
}

void AsistenciaModelo::setNotas(int indice, const QString& notas)
{
    if (indice >= 0 && indice < m_filas.size())
        m_filas[indice].notas = notas;
}

int AsistenciaModelo::confirmar(EstadoCaja& estado)
{
    const QString usuario = UsuarioActual.nombre();
    int pendientes = 0;
    QList<DAO_Program::Confirmacion> escritos;
    for (const Fila& f : m_filas) {
        // Pending rows are counted but still written with the others; a missing note does not stop
        // the storing.
        if (sinConfirmar(f))
            ++pendientes;
        QString detalle = kMarcador + f.notas;
        // The confirming cashier's own row also says when the list was confirmed.
        if (f.nombre == usuario)
            detalle = (detalle + QStringLiteral("  Confirmo a las ") + Utilidades::Ahora()).left(30);
        escritos.append({f.nombre, f.marca, detalle});
    }
    try {
        DAO_Program().confirmarAsistencia(fechaNegocio(), escritos, usuario);
    } catch (const DatabaseError& e) {
        ModuleMsg::MensajeAdvertencia(e.text(), NombreEstablecimiento);
        // Returns before the flag is touched; -1 cannot be mistaken for a count, which starts at
        // 0.
        return -1;
    }
    // The flag is set only when nothing is pending. Otherwise it keeps its value, although the
    // marks and notes are already stored.
    if (pendientes > 0)
        ModuleMsg::MensajeSimple(QStringLiteral(" hay sin confirmar %1").arg(pendientes), QString(),
                                 IconoMensaje::Ninguno);
    else
        estado.AsistenciaConfirmada = kSi;
    return pendientes;
}
