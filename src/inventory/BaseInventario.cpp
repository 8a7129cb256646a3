/*
 * Turns loosely typed stored values and typed text into numbers, dates and codes, and hands the
 * inventory classes the shared connection. The answers depend on program-wide settings read at
 * each call, so a changed business date takes effect at once. The rule for the direction of a
 * journal row exists twice, as an SQL expression and as a function, and the two must change
 * together.
 */
#include "inventory/BaseInventario.h"

#include "foundation/db/DatabaseError.h"
#include "foundation/base/NumeroTexto.h"
#include "foundation/base/Reloj.h"
#include "foundation/base/Utilidades.h"
#include "foundation/db/clsConnAdmin.h"
#include "settings/VariablesGlobales.h"
#include "users/clsUsuario.h"

#include <cmath>

namespace BaseInventario
{

clsConnAdmin& bd()
{
    if (!ConexionBD)
        throw DatabaseError(0, QStringLiteral("No hay conexión con la base de datos"));
    return *ConexionBD;
}

QDate diaNegocio()
{
    // The loaded text date wins, then FechaSistemaDia, and the clock comes last.
    const QDate leida = Utilidades::LeerFecha(FechaSistema);
    if (leida.isValid())
        return leida;
    return FechaSistemaDia.isValid() ? FechaSistemaDia : Reloj::hoy();
}

QString fechaNegocio()
{
    return diaNegocio().toString(QStringLiteral("yyyy-MM-dd"));
}

QString fechaIso(const QVariant& valor)
{
    return Utilidades::FechaSql(valor);
}

QString fechaCorta(const QDate& fecha)
{
    return fecha.toString(QStringLiteral("dd/MM/yyyy"));
}

QString hora()
{
    return Reloj::ahora().toString(QStringLiteral("HH:mm:ss"));
}

QString usuario()
{
    return UsuarioActual.nombre();
}

// Text is tried first with Qt's plain reading, where "." is the decimal point, so a stored "1.500"
// is 1.5 here although leerCantidad makes it 1500. NumeroTexto::leer is the second try. On failure
// `numero` is left untouched.
bool esNumero(const QVariant& valor, double* numero)
{
    if (valor.isNull() || !valor.isValid())
        return false;
    bool ok = false;
    double n = 0.0;
    if (NumeroTexto::esTipoNumerico(valor)) {
        n = valor.toDouble(&ok);
    } else {
        const QString t = valor.toString().trimmed();
        n = t.toDouble(&ok);
        if (!ok)
            n = NumeroTexto::leer(t, &ok);
    }
    if (ok && numero)
        *numero = n;
    return ok;
}

double numeroO(const QVariant& valor, double porDefecto)
{
    double n = 0.0;
    return esNumero(valor, &n) ? n : porDefecto;
}

double leerCantidad(const QString& texto, bool* ok)
{
    // Typed text is read as the stations write numbers, never by the machine's own reading, which
    // takes the "." of "1.500" for a decimal point.
    bool bien = false;
    const double n = NumeroTexto::leer(texto.trimmed(), &bien);
    if (ok)
        *ok = bien;
    return bien ? n : 0.0;
}

bool sonDigitos(const QString& texto)
{
    if (texto.isEmpty())
        return false;
    for (const QChar c : texto)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

QString codigoNumerico(const QString& codigo)
{
    const QString t = codigo.trimmed();
    if (!sonDigitos(t))
        return codigo;
    int i = 0;
    // Stops before the last digit, so "000" gives "0" and not an empty code. Working on the text
    // avoids overflow with long codes.
    while (i < t.size() - 1 && t[i] == QLatin1Char('0'))
        ++i;
    return t.mid(i);
}

QVariant texto(const QString& valor)
{
    return valor.isNull() ? QStringLiteral("") : valor;
}

QString sqlCantidadConSigno(const QString& alias)
{
    // Alias "M" makes the columns read M.Concepto, M.Cantidad and so on; the single arg call fills
    // each %1.
    const QString a = alias.isEmpty() ? QString() : alias + QLatin1Char('.');
    // The settings are read the way the program loads them: key without regard to case, first row.
    return QStringLiteral(
               "(CASE WHEN %1Concepto = 'Recibo' THEN ABS(%1Cantidad) "
               "WHEN %1Concepto = 'Remision' THEN "
               "CASE WHEN %1IdTercero <> '' AND %1IdTercero = (SELECT S.DESCRIPCION FROM XX0100 S WHERE "
               "UPPER(S.NOMBRE) = 'NUMERO IDENTIFICACION' ORDER BY S.Id LIMIT 1) "
               "AND %1SyA <> '' AND %1SyA = (SELECT S.DESCRIPCION FROM XX0100 S WHERE UPPER(S.NOMBRE) = 'CODIGO SERVIDOR' "
               "ORDER BY S.Id LIMIT 1) THEN ABS(%1Cantidad) ELSE -ABS(%1Cantidad) END "
               "ELSE %1Cantidad END)")
        .arg(a);
}

double cantidadConSigno(const QString& concepto, double cantidad, const QString& idTercero,
                        const QString& sya)
{
    if (concepto == QLatin1String("Recibo"))
        return std::fabs(cantidad);
    if (concepto == QLatin1String("Remision")) {
        // Both settings must be non-empty, or a blank setting would match a blank row and turn a
        // sale into a purchase. A remission of 5 gives -5, or 5 when it is our own purchase.
        const bool compraPropia = !idTercero.isEmpty() && idTercero == NumeroIdentificacion &&
                                  !sya.isEmpty() && sya == CodigoServidor;
        return compraPropia ? std::fabs(cantidad) : -std::fabs(cantidad);
    }
    return cantidad;
}

} // namespace BaseInventario
