#include "inventory/BaseInventario.h"

#include "foundation/db/DatabaseError.h"
#include "foundation/base/NumeroTexto.h"
#include "foundation/base/Reloj.h"
#include "foundation/base/Utilidades.h"
#include "foundation/db/clsConnAdmin.h"
#include "settings/VariablesGlobales.h"
#include "users/clsUsuario.h"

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
    double n = 0.0;
    const bool bien = esNumero(texto, &n);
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
    while (i < t.size() - 1 && t[i] == QLatin1Char('0'))
        ++i;
    return t.mid(i);
}

QVariant texto(const QString& valor)
{
    return valor.isNull() ? QStringLiteral("") : valor;
}

} // namespace BaseInventario
