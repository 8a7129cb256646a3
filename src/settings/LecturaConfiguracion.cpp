/*
 * Copies the settings table XX0100 into a map once, at construction, and answers lookups from that
 * copy, so later changes to the table are not seen. Keys are upper-cased both when stored and when
 * looked up, which makes them case-insensitive. The flag and number readers all interpret what
 * texto returns.
 */
#include "settings/LecturaConfiguracion.h"

#include "foundation/db/clsConnAdmin.h"
#include "foundation/base/NumeroTexto.h"

LecturaConfiguracion::LecturaConfiguracion(clsConnAdmin& conexion)
{
    // Ordering by Id matters: the loop keeps the first row of a repeated key, so the lowest Id
    // wins.
    Recordset rs = conexion.Query(QStringLiteral("SELECT NOMBRE, DESCRIPCION, VR, visible FROM XX0100 ORDER BY Id"));
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString clave = rs.texto(QStringLiteral("NOMBRE")).toUpper();
        if (!m_filas.contains(clave))
            m_filas.insert(clave, {rs.texto(QStringLiteral("DESCRIPCION")), rs.texto(QStringLiteral("VR")),
                                   rs.Fields(QStringLiteral("visible")).toInt() != 0});
    }
}

bool LecturaConfiguracion::existe(const QString& clave) const
{
    return m_filas.contains(clave.toUpper());
}

QString LecturaConfiguracion::texto(const QString& clave) const
{
    return m_filas.value(clave.toUpper()).descripcion;
}

// Returns column VR, not the Vr2 that DAO_XX0100::getVr2 reads.
QString LecturaConfiguracion::valor2(const QString& clave) const
{
    return m_filas.value(clave.toUpper()).vr;
}

bool LecturaConfiguracion::visible(const QString& clave) const
{
    return m_filas.value(clave.toUpper()).visible;
}

bool LecturaConfiguracion::flagUno(const QString& clave) const
{
    // Exact match: "01" or "1 " gives false.
    return texto(clave) == QLatin1String("1");
}

bool LecturaConfiguracion::flagAplica(const QString& clave) const
{
    return texto(clave) == QLatin1String("Aplica");
}

bool LecturaConfiguracion::flagNoCero(const QString& clave) const
{
    // A missing key yields empty text, which differs from "0", so it counts as true, unlike in
    // flagUno.
    return texto(clave) != QLatin1String("0");
}

int LecturaConfiguracion::entero(const QString& clave, int defecto) const
{
    bool ok = false;
    const int n = NumeroTexto::leerEntero(texto(clave), &ok);
    return ok ? n : defecto;
}

double LecturaConfiguracion::numero(const QString& clave, double defecto) const
{
    bool ok = false;
    const double n = NumeroTexto::leer(texto(clave), &ok);
    // The default replaces text that fails to parse; a stored 0 that parses is returned as 0.
    return ok ? n : defecto;
}
