#include "users/Dao_Pw.h"

#include "foundation/sync/DAO_Comunicaciones.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/base/Errores.h"
#include "foundation/base/Reloj.h"
#include "foundation/db/RstADO.h"
#include "foundation/base/Utilidades.h"
#include "foundation/db/clsConnAdmin.h"
#include "parties/DAO_Terceros.h"
#include "settings/LineasPorClase.h"
#include "settings/VariablesGlobales.h"
#include "foundation/base/ModuleMsg.h"
#include "users/DAO_Accesos.h"
#include "users/GuardaAdministrador.h"

namespace
{

constexpr int kTablaUsuarios = 25;

// The employee code as the key spells it: at least three digits (code 1 is "001").
const QString kCodigoClave = QStringLiteral(
    "CASE WHEN IdEmpleado >= 0 AND IdEmpleado < 100 THEN SUBSTR('00' || CAST(IdEmpleado AS TEXT), "
    "LENGTH(CAST(IdEmpleado AS TEXT))) ELSE CAST(IdEmpleado AS TEXT) END");

// Delivery customers are kept as users but never log in or approve anything.
const QString kNoCliente = QStringLiteral("UPPER(COALESCE(acceso, '')) <> 'CLIENTE'");

QString central()
{
    return QString::fromLatin1(DAO_Comunicaciones::kServidorCentral);
}

// Profiles of people who are users only to be kept in PW, not staff.
bool esPersonal(const QString& acceso)
{
    const QString a = acceso.trimmed().toUpper();
    return a != QLatin1String("CLIENTE") && a != QLatin1String("PROVEEDOR");
}

QString contiene(const QString& parte)
{
    return QLatin1Char('%') + parte + QLatin1Char('%');
}

void encolar(Recordset& rs, const QString& accion)
{
    DAO_Comunicaciones comunicaciones;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
        comunicaciones.setComunicacion(rs, kTablaUsuarios, accion, central());
    rs.MoveFirst();
}

// Every user is a person of TERCEROS under the same idTercero. A user write touches only what the
// user screens know of that party (document, name, address, first telephone, employee role).

// The party row of a user whose person is not a party yet.
DatosTercero terceroNuevo(const RegistroUsuario& u, int idTercero)
{
    DatosTercero t;
    t.idTercero = idTercero;
    t.IdDocumento = u.Documento;
    t.nombre = u.nombre.trimmed().toUpper();
    t.Direccion = u.Direccion;
    t.Telefono1 = u.Telefono;
    t.empleado = esPersonal(u.acceso);
    return t;
}

// Writes the user's data over the stored party `t` (as read): a blank text keeps the party's, the
// employee role is added but never taken away, and the party's other data and roles stay as they are.
// Nothing when the party is not there.
void actualizarTercero(DatosTercero t, const RegistroUsuario& u)
{
    if (t.idTercero == 0)
        return;
    const auto ponerNoBlanco = [](QString& campo, const QString& valor) {
        if (!valor.trimmed().isEmpty())
            campo = valor;
    };
    ponerNoBlanco(t.IdDocumento, u.Documento.trimmed());
    ponerNoBlanco(t.nombre, u.nombre.trimmed().toUpper());
    ponerNoBlanco(t.Direccion, u.Direccion);
    ponerNoBlanco(t.Telefono1, u.Telefono.trimmed());
    t.empleado = t.empleado || esPersonal(u.acceso);
    DAO_Terceros().Modificar(t);
}

// The fields that every reader of one user fills; each reader adds those its answer carries.
RegistroUsuario registroDe(const Recordset& rs)
{
    RegistroUsuario r;
    r.IdEmpleado = rs.Fields(QStringLiteral("IdEmpleado")).toInt();
    r.nombre = rs.texto(QStringLiteral("nombre"));
    r.pw = rs.texto(QStringLiteral("pw"));
    r.nick = rs.texto(QStringLiteral("nick"));
    r.acceso = rs.texto(QStringLiteral("acceso"));
    r.labor = rs.texto(QStringLiteral("labor"));
    r.lugar = rs.texto(QStringLiteral("lugar"));
    r.Fecha = rs.texto(QStringLiteral("Fecha"));
    r.Base = rs.numero(QStringLiteral("Base"));
    return r;
}

// The first user (by party id) of a name, letter case ignored.
Recordset filaDeNombre(const QString& columnas, const QString& nombre)
{
    return ConexionBD->Query(
        QStringLiteral("SELECT %1 FROM PW WHERE UPPER(nombre) = UPPER(?) ORDER BY idTercero LIMIT 1")
            .arg(columnas),
        {nombre});
}

// Names containing the part, of the profile when one is given, never the "*" row; the values are
// appended to `parametros`.
QString filtroNombreAcceso(const QString& parteNombre, const QString& acceso, QVariantList& parametros)
{
    QString donde = QStringLiteral("UPPER(nombre) LIKE UPPER(?)");
    parametros << contiene(parteNombre);
    if (!acceso.isEmpty()) {
        donde += QStringLiteral(" AND UPPER(acceso) = UPPER(?)");
        parametros << acceso;
    }
    return donde + QStringLiteral(" AND NOT nombre = '*'");
}

QString fechaRegistro()
{
    return FechaSistema.isEmpty() ? Reloj::hoy().toString(QStringLiteral("yyyy-MM-dd")) : FechaSistema;
}

} // namespace

// Two people with one code could both log in with the same key (every new user starts with the
// same password), so a write never gives a code that belongs to somebody else.
void Dao_Pw::exigirCodigoLibre(int idTercero, int idEmpleado)
{
    if (idEmpleado > 0 && !ValidaIdEmpleado(idTercero, idEmpleado))
        throw DatabaseError(
            0, QStringLiteral("El código de empleado %1 ya está asignado a otra persona").arg(idEmpleado));
}

QImage Dao_Pw::imagenPorDefecto()
{
    return QImage(Utilidades::RutaAplicacion() + QStringLiteral("/imagenes/imgt0/1.jpg"));
}

clsUsuario Dao_Pw::getUsuarioClave(const QString& clave)
{
    Recordset rs =
        ConexionBD->Query(QStringLiteral("SELECT * FROM PW WHERE UPPER(%1 || COALESCE(pw, '')) = UPPER(?) "
                                         "AND %2 ORDER BY idTercero LIMIT 1")
                              .arg(kCodigoClave, kNoCliente),
                          {clave});
    clsUsuario usuario;
    if (RstADO::RsVacio(rs))
        return usuario;
    usuario.setNombre(rs.texto(QStringLiteral("nombre")));
    usuario.setNick(rs.texto(QStringLiteral("nick")));
    usuario.setDocumento(rs.texto(QStringLiteral("Documento")));
    usuario.setId(rs.Fields(QStringLiteral("idTercero")).toInt());
    usuario.setIdEmpleado(rs.Fields(QStringLiteral("IdEmpleado")).toInt());
    const QString perfil = rs.texto(QStringLiteral("acceso"));
    DAO_Accesos accesos;
    usuario.acceso().setFunciones(accesos.getListaFunciones(perfil));
    usuario.acceso().setEntidades(accesos.getListaEntidades(perfil));
    usuario.setLabor(rs.texto(QStringLiteral("labor")));
    QImage foto;
    if (!RstADO::LeerImagenCampo(rs.Fields(QStringLiteral("Imagen")), foto))
        foto = imagenPorDefecto();
    usuario.setImagen(foto);
    RstADO::CerrarRs(rs);
    return usuario;
}

RegistroUsuario Dao_Pw::getUsuarioCodigoClave(const QString& clave)
{
    bool numero = false;
    const int codigo = clave.left(3).trimmed().toInt(&numero);
    if (!numero)
        return {};
    Recordset rs =
        ConexionBD->Query(QStringLiteral("SELECT * FROM PW WHERE IdEmpleado = ? AND UPPER(pw) = UPPER(?) "
                                         "AND %1 ORDER BY idTercero LIMIT 1")
                              .arg(kNoCliente),
                          {codigo, clave.mid(3)});
    if (rs.Eof())
        return {};
    RegistroUsuario r = registroDe(rs);
    r.Telefono = rs.texto(QStringLiteral("Telefono"));
    r.Direccion = rs.texto(QStringLiteral("Direccion"));
    return r;
}

RegistroUsuario Dao_Pw::getPw(int idTercero)
{
    try {
        Recordset rs = ConexionBD->Query(QStringLiteral("SELECT * FROM PW WHERE idTercero = ?"), {idTercero});
        if (rs.Eof())
            return {};
        RegistroUsuario r = registroDe(rs);
        r.idTercero = rs.Fields(QStringLiteral("idTercero")).toInt();
        r.Documento = rs.texto(QStringLiteral("Documento"));
        RstADO::LeerImagenCampo(rs.Fields(QStringLiteral("Imagen")), r.Imagen);
        r.Telefono = rs.texto(QStringLiteral("Telefono"));
        r.Direccion = rs.texto(QStringLiteral("Direccion"));
        return r;
    } catch (const DatabaseError& e) {
        Errores::mostrar(e.code(), e.text(), QStringLiteral("getPw"), QStringLiteral("Módulo de clase"),
                         QStringLiteral("Dao_Pw"));
        return RegistroUsuario();
    }
}

RegistroUsuario Dao_Pw::getPwNombre(const QString& nombre)
{
    Recordset rs = filaDeNombre(QStringLiteral("*"), nombre);
    if (rs.Eof())
        return {};
    RegistroUsuario r = registroDe(rs);
    r.idTercero = rs.Fields(QStringLiteral("idTercero")).toInt();
    r.Documento = rs.texto(QStringLiteral("Documento"));
    return r;
}

Recordset Dao_Pw::UsuariosFiltro(const QString& texto)
{
    try {
        return ConexionBD->Query(
            QStringLiteral("SELECT Nombre, CASE WHEN acceso = 'PROVEEDOR' THEN 'PROVEEDOR' ELSE "
                           "'FUNCIONARIO' END AS tipo FROM PW WHERE UPPER(nombre) LIKE UPPER(?)"),
            {contiene(texto)});
    } catch (const DatabaseError& e) {
        ModuleMsg::MensajeAdvertencia(e.text(), QStringLiteral("Error dao_pw UsuariosFiltro"));
        return Recordset();
    }
}

QStringList Dao_Pw::ListaTerceros(const QString& parteNombre, const QString& acceso)
{
    QVariantList parametros;
    const QString sql = QStringLiteral("SELECT nombre FROM PW WHERE %1 ORDER BY nombre")
                            .arg(filtroNombreAcceso(parteNombre, acceso, parametros));
    QStringList nombres{QString()};
    for (Recordset rs = ConexionBD->Query(sql, parametros); !rs.Eof(); rs.MoveNext())
        nombres << rs.texto(QStringLiteral("nombre"));
    return nombres;
}

QList<RegistroUsuario> Dao_Pw::ListaUsuarios(const QString& parteNombre, const QString& acceso)
{
    QVariantList parametros;
    const QString sql =
        QStringLiteral("SELECT idTercero, IdEmpleado, nombre, acceso, Documento, Telefono, Direccion, labor "
                       "FROM PW WHERE %1 ORDER BY IdEmpleado")
            .arg(filtroNombreAcceso(parteNombre, acceso, parametros));
    QList<RegistroUsuario> lista;
    Recordset rs = ConexionBD->Query(sql, parametros);
    for (; !rs.Eof(); rs.MoveNext()) {
        RegistroUsuario r;
        r.idTercero = rs.Fields(QStringLiteral("idTercero")).toInt();
        r.IdEmpleado = rs.Fields(QStringLiteral("IdEmpleado")).toInt();
        r.nombre = rs.texto(QStringLiteral("nombre"));
        r.acceso = rs.texto(QStringLiteral("acceso"));
        r.Documento = rs.texto(QStringLiteral("Documento"));
        const QVariant telefono = rs.Fields(QStringLiteral("Telefono"));
        r.Telefono = telefono.isNull() ? QStringLiteral("Actualizado") : telefono.toString();
        r.Direccion = rs.texto(QStringLiteral("Direccion"));
        r.labor = rs.texto(QStringLiteral("labor"));
        lista.append(r);
    }
    RstADO::CerrarRs(rs);
    if (lista.isEmpty())
        lista.append(RegistroUsuario());
    return lista;
}

QStringList Dao_Pw::getLabores()
{
    QStringList labores;
    for (Recordset rs =
             ConexionBD->Query(QStringLiteral("SELECT labor FROM PW GROUP BY labor ORDER BY labor"));
         !rs.Eof(); rs.MoveNext())
        labores << rs.texto(QStringLiteral("labor"));
    if (labores.isEmpty())
        labores << QString();
    return labores;
}

void Dao_Pw::getImagenUsuario(const QString& nombre, QImage& imagen)
{
    Recordset rs = filaDeNombre(QStringLiteral("Imagen"), nombre);
    if (!rs.Eof() && RstADO::LeerImagenCampo(rs.Fields(0), imagen))
        return;
    imagen = imagenPorDefecto();
}

QList<clsUsuario> Dao_Pw::getEmpleadosLabor(const QString& labores)
{
    QString sql = QStringLiteral("SELECT idTercero, nombre, Imagen FROM PW WHERE ");
    QVariantList parametros;
    if (!labores.isEmpty()) {
        QStringList condiciones;
        for (const QString& labor : labores.split(QLatin1Char(','))) {
            condiciones << QStringLiteral("UPPER(labor) = UPPER(?)");
            parametros << labor.trimmed();
        }
        sql += QLatin1Char('(') + condiciones.join(QStringLiteral(" OR ")) + QLatin1Char(')');
    } else {
        sql += QStringLiteral("acceso <> 'CLIENTE' AND acceso <> 'PROVEEDOR'");
    }
    // By employee code, as the user list shows them: the same order on every engine.
    sql += QStringLiteral(" AND NOT nombre = '*' ORDER BY IdEmpleado, idTercero");
    QList<clsUsuario> usuarios;
    Recordset rs = ConexionBD->Query(sql, parametros);
    for (; !rs.Eof(); rs.MoveNext()) {
        clsUsuario u;
        u.setId(rs.Fields(QStringLiteral("idTercero")).toInt());
        u.setNombre(rs.texto(QStringLiteral("nombre")));
        QImage foto;
        RstADO::LeerImagenCampo(rs.Fields(QStringLiteral("Imagen")), foto);
        u.setImagen(foto);
        usuarios.append(u);
    }
    RstADO::CerrarRs(rs);
    return usuarios;
}

// Each line's value also under the kinds of money its invoice was paid in (LineasPorClase).
Recordset Dao_Pw::getValorTurnosRs()
{
    // UNION ALL: two equal running-account rows of one day are two movements, both shown. What the
    // invoice charged for a line (COBRADO) is its base and tax as settled, the bill's discount taken
    // off: the kinds share that, so that each kind's lines add up to what its payments paid.
    const Recordset lineas = ConexionBD->Query(
        QStringLiteral(
            "SELECT IDCOMANDA, CAST(IDFACTURA AS TEXT) AS IDFACTURA, MESERO, NOMBREPRODUCTO, CNT, VALOR, ESPECIE, "
            "DESCUENTOS, COMISION, TURNO, COALESCE((SELECT C.BImp + C.ImpVr FROM Comandas C WHERE C.IdComanda = "
            "R.IDCOMANDA), VALOR) AS COBRADO FROM RendimientoEmpleado R "
            "UNION ALL "
            "SELECT 0 AS IDCOMANDA, '' AS IDFACTURA, Nombre AS MESERO, Concepto AS NOMBREPRODUCTO, 0 AS CANTIDAD, "
            "0 AS VALOR, '' AS ESPECIE, 0 AS DESCUENTOS, 0 AS COMISION, Valor * -1, 0 AS COBRADO "
            "FROM CXPG WHERE Fecha = ? "
            "ORDER BY MESERO"),
        {FechaSistema});
    // Each line under the kinds of money its invoice was paid in.
    return LineasPorClase::repartir(lineas, LineasPorClase::pagos(QStringLiteral("Comandas")),
                                    QStringLiteral("COBRADO"));
}

int Dao_Pw::NuevoIdempleado()
{
    // Codes below 101 (the administrator's 1) are outside the range handed out.
    Recordset rs =
        ConexionBD->Query(QStringLiteral("SELECT IdEmpleado FROM PW WHERE NOT nombre = '*' AND "
                                         "IdEmpleado >= 101 GROUP BY IdEmpleado ORDER BY IdEmpleado"));
    if (rs.Eof())
        return 101;
    int contador = 101;
    do {
        if (rs.Fields(0).toInt() != contador)
            return contador;
        rs.MoveNext();
        if (rs.Eof())
            return contador + 1;
        ++contador;
    } while (contador <= 999);
    return 0;
}

bool Dao_Pw::ValidaIdEmpleado(int idTercero, int idEmpleado)
{
    Recordset rs = ConexionBD->Query(
        QStringLiteral("SELECT idTercero FROM PW WHERE IdEmpleado = ? ORDER BY idTercero LIMIT 1"),
        {idEmpleado});
    return rs.Eof() || rs.Fields(0).toInt() == idTercero;
}

double Dao_Pw::RegistrarUsuario(RegistroUsuario& usuario, const QImage* foto)
{
    Transaccion t(*ConexionBD);
    int idTercero = usuario.idTercero;
    const DatosTercero existente = idTercero > 0 ? DAO_Terceros().getTercero(idTercero) : DatosTercero();
    if (!existente.nombre.isEmpty())
        actualizarTercero(existente, usuario);
    else
        idTercero = DAO_Terceros().Registrar(terceroNuevo(usuario, idTercero));

    if (!ConexionBD->Query(QStringLiteral("SELECT 1 FROM PW WHERE idTercero = ?"), {idTercero}).Eof())
        throw DatabaseError(
            0, QStringLiteral("%1 ya está registrado como usuario").arg(usuario.nombre.trimmed()));
    exigirCodigoLibre(idTercero, usuario.IdEmpleado);

    Recordset pw = ConexionBD->QueryUpdate(QStringLiteral("SELECT * FROM PW WHERE 1 = 0"));
    pw.AddNew();
    pw.setField(QStringLiteral("idTercero"), idTercero);
    pw.setField(QStringLiteral("acceso"), usuario.acceso);
    pw.setField(QStringLiteral("Base"), usuario.Base);
    pw.setField(QStringLiteral("IdEmpleado"), usuario.IdEmpleado);
    pw.setField(QStringLiteral("labor"), usuario.labor);
    pw.setField(QStringLiteral("nick"), usuario.nick);
    pw.setField(QStringLiteral("Documento"), usuario.Documento);
    pw.setField(QStringLiteral("Fecha"), fechaRegistro());
    pw.setField(QStringLiteral("lugar"), QStringLiteral("COLOMBIA"));
    pw.setField(QStringLiteral("nombre"), usuario.nombre.trimmed().toUpper());
    pw.setField(QStringLiteral("Direccion"), usuario.Direccion + QLatin1Char(' '));
    pw.setField(QStringLiteral("Telefono"), usuario.Telefono + QLatin1Char(' '));
    pw.setField(QStringLiteral("pw"), QString::fromLatin1(kClaveInicial));
    pw.setField(QStringLiteral("Actualiza"), QStringLiteral("X"));
    if (foto)
        RstADO::GuardarImagenCampo(pw, QStringLiteral("Imagen"), *foto);
    pw.Update();

    Recordset escrito =
        ConexionBD->Query(QStringLiteral("SELECT * FROM PW WHERE idTercero = ?"), {idTercero});
    encolar(escrito, QStringLiteral("A"));
    t.commit();
    usuario.idTercero = idTercero;
    return idTercero;
}

bool Dao_Pw::ModificarUsuario(const RegistroUsuario& usuario, const QImage* foto)
{
    Transaccion t(*ConexionBD);
    const GuardaAdministrador guarda;
    // The row of the record's own party comes first, so that a name or code that another user also
    // has can never make this change land on that other user.
    Recordset rs = ConexionBD->Query(
        QStringLiteral("SELECT * FROM PW WHERE idTercero = ? OR UPPER(nombre) = UPPER(?) OR IdEmpleado = ? "
                       "ORDER BY CASE WHEN idTercero = ? THEN 0 ELSE 1 END, idTercero"),
        {usuario.idTercero > 0 ? usuario.idTercero : -1, usuario.nombre.trimmed(), usuario.IdEmpleado,
         usuario.idTercero});
    if (rs.Eof())
        return false;
    rs.hacerActualizable(ConexionBD, QStringLiteral("PW"), QStringLiteral("idTercero"));

    const int idTercero = rs.Fields(QStringLiteral("idTercero")).toInt();
    exigirCodigoLibre(idTercero, usuario.IdEmpleado);
    actualizarTercero(DAO_Terceros().getTercero(idTercero), usuario);

    rs.setField(QStringLiteral("acceso"), usuario.acceso);
    rs.setField(QStringLiteral("Base"), usuario.Base);
    rs.setField(QStringLiteral("labor"), usuario.labor);
    rs.setField(QStringLiteral("lugar"), usuario.lugar);
    rs.setField(QStringLiteral("nick"), usuario.nick);
    rs.setField(QStringLiteral("IdEmpleado"), usuario.IdEmpleado);
    rs.setField(QStringLiteral("Direccion"), usuario.Direccion);
    rs.setField(QStringLiteral("Telefono"), usuario.Telefono);
    rs.setField(QStringLiteral("nombre"), usuario.nombre.trimmed().toUpper());
    rs.setField(QStringLiteral("Documento"), usuario.Documento.trimmed());
    rs.setField(QStringLiteral("Actualiza"), QStringLiteral("X"));
    if (foto)
        RstADO::GuardarImagenCampo(rs, QStringLiteral("Imagen"), *foto);
    rs.Update();

    // Only the changed row: the lookup may also have found other users of that name or code.
    Recordset escrito =
        ConexionBD->Query(QStringLiteral("SELECT * FROM PW WHERE idTercero = ?"), {idTercero});
    encolar(escrito, QStringLiteral("A"));
    guarda.comprobar();
    t.commit();
    return true;
}

bool Dao_Pw::AsignarClave(int idTercero, const QString& clave)
{
    return ConexionBD->comando(QStringLiteral("UPDATE PW SET pw = ? WHERE idtercero = ?"), {clave, idTercero}) > 0;
}

QString Dao_Pw::claveIngreso(int idEmpleado, const QString& clave)
{
    return QStringLiteral("%1").arg(idEmpleado, 3, 10, QLatin1Char('0')) + clave;
}

bool Dao_Pw::InicializarClave(int idTercero)
{
    try {
        return ConexionBD->comando(QStringLiteral("UPDATE PW SET pw = ? WHERE idtercero = ?"),
                                   {QString::fromLatin1(kClaveInicial), idTercero}) > 0;
    } catch (const DatabaseError& e) {
        ModuleMsg::MensajeAdvertencia(e.text(), QStringLiteral("Error dao_pw InicializarClave"));
        return false;
    }
}

void Dao_Pw::Eliminar(int idEmpleado, int idTercero)
{
    QString donde = QStringLiteral("IdEmpleado = ?");
    QVariantList parametros{idEmpleado};
    if (idTercero > 0) {
        donde += QStringLiteral(" AND idTercero = ?");
        parametros << idTercero;
    }
    Transaccion t(*ConexionBD);
    const GuardaAdministrador guarda;
    Recordset rs = ConexionBD->Query(QStringLiteral("SELECT * FROM PW WHERE ") + donde, parametros);
    encolar(rs, QStringLiteral("E"));
    ConexionBD->comando(QStringLiteral("DELETE FROM PW WHERE ") + donde, parametros);
    guarda.comprobar();
    t.commit();
}
