/*
 * Loads, edits and saves a window of 19 daily goals held as text. Loading runs one query per day
 * and keeps each goal twice, as shown and as loaded; the edits touch only the shown copy, and
 * saving compares the two to find the days to write. An index given to an edit is a position in
 * that loaded list.
 */
#include "users/FrmAsigMetasModelo.h"

#include "foundation/base/ModuleMsg.h"
#include "foundation/base/NumeroTexto.h"
#include "foundation/db/clsConnAdmin.h"
#include "settings/VariablesGlobales.h"
#include "users/DAO_Program.h"

#include <cmath>

namespace
{

const QString kMeta = QStringLiteral("Meta Asignada");

QString iso(const QDate& d)
{
    return d.toString(QStringLiteral("yyyy-MM-dd"));
}

// The lowest Id wins when a day has several goal rows, so loading and saving settle on the same
// one.
Recordset metaDe(const QDate& dia)
{
    return ConexionBD->Query(
        QStringLiteral("SELECT Id, Comision FROM Program WHERE Fecha = ? AND Nombre = ? ORDER BY Id LIMIT 1"),
        {iso(dia), kMeta});
}

} // namespace

QString FrmAsigMetasModelo::formatear(double valor) const
{
    return NumeroTexto::escribir(valor, m_decimales ? 2 : 0, true);
}

void FrmAsigMetasModelo::cargar(const QDate& negocio, bool decimales)
{
    m_decimales = decimales;
    m_dias.clear();
    for (int k = 0; k < 19; ++k) {
        Dia d;
        // k runs from 0 to 18, so a business date of the 10th gives the 5th to the 23rd.
        d.fecha = negocio.addDays(k - 5);
        d.diaSemana = DAO_Program::NombreDiaSemana(d.fecha);
        const Recordset rs = metaDe(d.fecha);
        d.meta = rs.Eof() ? sinAsignar() : formatear(rs.numero(QStringLiteral("Comision")));
        d.leida = d.meta;
        m_dias << d;
    }
}

bool FrmAsigMetasModelo::fijarMeta(int indice, const QString& texto)
{
    if (indice < 0 || indice >= m_dias.size())
        return false;
    // Without decimal billing a goal is whole pesos: "0,5" is refused, never shown as 1.
    NumeroTexto::ReglaValor regla;
    regla.admiteCero = true;
    regla.soloEnteros = !m_decimales;
    const NumeroTexto::ValorTecleado leido = NumeroTexto::leerValor(texto, regla);
    if (!leido.valido) {
        ModuleMsg::MensajeAdvertencia(leido.mensaje, NombreEstablecimiento);
        return false;
    }
    // Formatted the same way as in cargar(), so retyping the goal already shown gives equal text
    // and the day still counts as unchanged.
    m_dias[indice].meta = formatear(leido.valor);
    return true;
}

void FrmAsigMetasModelo::borrarMeta(int indice)
{
    if (indice >= 0 && indice < m_dias.size())
        m_dias[indice].meta.clear();
}

void FrmAsigMetasModelo::recortarMeta(int indice)
{
    if (indice >= 0 && indice < m_dias.size())
        m_dias[indice].meta.chop(1);
}

void FrmAsigMetasModelo::guardar()
{
    Transaccion t(*ConexionBD);
    for (const Dia& d : m_dias) {
        if (d.meta == d.leida)
            continue; // shown rounded: writing it back would lose the stored decimals
        bool ok = false;
        const double valor = NumeroTexto::leer(d.meta, &ok);
        if (!ok)
            continue; // empty, "Sin Asignar" or not a number: the stored goal stays
        // Looked up again inside the transaction, not remembered from loading: a goal row added
        // since then is updated instead of being duplicated.
        const Recordset rs = metaDe(d.fecha);
        if (!rs.Eof())
            ConexionBD->comando(QStringLiteral("UPDATE Program SET Comision = ? WHERE Id = ?"),
                                {valor, rs.Fields(QStringLiteral("Id"))});
        else
            ConexionBD->comando(QStringLiteral("INSERT INTO Program (Nombre, Fecha, Comision) VALUES (?, ?, ?)"),
                                {kMeta, iso(d.fecha), valor});
    }
    t.commit();
}
