#include "users/TerceroUsuario.h"

#include "foundation/DAO_Comunicaciones.h"
#include "foundation/Reloj.h"
#include "foundation/clsConnAdmin.h"

#include <QStringList>

namespace {

const QString kNoDefinido = QStringLiteral("No Definido");
const QString kFechaCero = QStringLiteral("1899-12-30");

QString oDefecto(const QString& texto, const QString& defecto)
{
    return texto.trimmed().isEmpty() ? defecto : texto.trimmed();
}

} // namespace

QString TerceroUsuario::nombre(int idTercero)
{
    Recordset rs = ConexionBD->Query(QStringLiteral("SELECT nombre FROM TERCEROS WHERE idTercero = ?"), {idTercero});
    return rs.Eof() ? QString() : rs.texto(QStringLiteral("nombre"));
}

int TerceroUsuario::registrar(const Datos& datos)
{
    Transaccion t(*ConexionBD);
    QStringList columnas{QStringLiteral("IdDocumento"), QStringLiteral("nombre"),   QStringLiteral("representante"),
                         QStringLiteral("TipoDocumento"), QStringLiteral("Persona"), QStringLiteral("GranContribuyente"),
                         QStringLiteral("Autorretenedor"), QStringLiteral("regimen"), QStringLiteral("Direccion"),
                         QStringLiteral("Ciudad"),      QStringLiteral("Telefono1"), QStringLiteral("Telefono2"),
                         QStringLiteral("Mail"),        QStringLiteral("Sangre"),    QStringLiteral("Comentarios"),
                         QStringLiteral("idCliente"),   QStringLiteral("Cupo"),      QStringLiteral("FNacimiento"),
                         QStringLiteral("FIngreso"),    QStringLiteral("FRetiro"),   QStringLiteral("proveedor"),
                         QStringLiteral("cliente"),     QStringLiteral("empleado"),  QStringLiteral("SOCIO"),
                         QStringLiteral("OTRO")};
    QVariantList valores{datos.IdDocumento.toUpper(),
                         datos.nombre.trimmed().toUpper(),
                         kNoDefinido,
                         kNoDefinido,
                         QStringLiteral("No definido"),
                         0,
                         0,
                         kNoDefinido,
                         datos.Direccion.toUpper() + QLatin1Char(' '),
                         kNoDefinido,
                         oDefecto(datos.Telefono1, QStringLiteral("No Definifo")),
                         QStringLiteral("No Definifo"),
                         kNoDefinido,
                         0.0,
                         kNoDefinido,
                         QStringLiteral(""),
                         0.0,
                         kFechaCero,
                         Reloj::ahora().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                         kFechaCero,
                         0,
                         0,
                         datos.empleado ? 1 : 0,
                         0,
                         0};
    if (datos.idTercero > 0) {
        columnas.prepend(QStringLiteral("idTercero"));
        valores.prepend(datos.idTercero);
    }
    QStringList marcas;
    for (int i = 0; i < columnas.size(); ++i)
        marcas << QStringLiteral("?");
    Recordset nuevo = ConexionBD->Query(QStringLiteral("INSERT INTO TERCEROS (%1) VALUES (%2) RETURNING idTercero")
                                            .arg(columnas.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", "))),
                                        valores);
    const int id = nuevo.Fields(0).toInt();
    if (datos.idTercero > 0 && ConexionBD->motor() == MotorBD::PostgreSQL) {
        // A key given by hand does not move the identity; keep later numbering past it.
        ConexionBD->Query(QStringLiteral("SELECT setval(pg_get_serial_sequence('terceros', 'idtercero'), "
                                         "(SELECT MAX(idTercero) FROM TERCEROS))"));
    }
    encolar(id);
    t.commit();
    return id;
}

void TerceroUsuario::modificar(const Datos& datos)
{
    QStringList asignaciones;
    QVariantList valores;
    const auto poner = [&](const QString& columna, const QString& valor) {
        if (valor.trimmed().isEmpty())
            return;
        asignaciones << columna + QStringLiteral(" = ?");
        valores << valor;
    };
    poner(QStringLiteral("IdDocumento"), datos.IdDocumento.trimmed());
    poner(QStringLiteral("nombre"), datos.nombre.trimmed());
    poner(QStringLiteral("Direccion"), datos.Direccion);
    poner(QStringLiteral("Telefono1"), datos.Telefono1.trimmed());
    if (datos.empleado)
        asignaciones << QStringLiteral("empleado = 1");
    if (asignaciones.isEmpty())
        return;
    valores << datos.idTercero;
    Transaccion t(*ConexionBD);
    if (ConexionBD->comando(QStringLiteral("UPDATE TERCEROS SET %1 WHERE idTercero = ?")
                                .arg(asignaciones.join(QStringLiteral(", "))),
                            valores) > 0)
        encolar(datos.idTercero);
    t.commit();
}

void TerceroUsuario::encolar(int idTercero)
{
    Recordset rs = ConexionBD->Query(QStringLiteral("SELECT * FROM TERCEROS WHERE idTercero = ?"), {idTercero});
    DAO_Comunicaciones().setComunicacion(rs, 12, QStringLiteral("A"), QString::fromLatin1(DAO_Comunicaciones::kServidorCentral));
}
