/*
 * Runs the logic of a screen that lists, registers, changes and deletes users and sets their
 * passwords. A mode flag decides whether saving registers a new person or changes the loaded one.
 * Two identities are kept apart: the record's party id says whom a change, deletion or password
 * acts on, and the party chosen in a search is the one a registration is attached to. Boxes are
 * copied in first, then checked, then written through Dao_Pw. A successful save or deletion
 * reloads the lists, which also resets the shown user, so nothing may rely on the old record
 * afterwards.
 */
#include "users/FrmAccesoModelo.h"

#include "foundation/base/ModuleMsg.h"
#include "foundation/base/NumeroTexto.h"
#include "foundation/db/DatabaseError.h"
#include "parties/DAO_Terceros.h"
#include "settings/VariablesGlobales.h"
#include "users/DAO_Accesos.h"
#include "users/Dao_Pw.h"
#include "users/GuardaAdministrador.h"
#include "users/clsUsuario.h"

#include <QDebug>

namespace
{

const QString kTituloRegistro = QStringLiteral("Registro de Informacion");
const QString kTituloError = QStringLiteral("Error en los Datos");

void informar(const QString& texto, const QString& titulo)
{
    ModuleMsg::MensajeExito(texto, titulo);
}

void error(const QString& texto, const QString& titulo = kTituloError)
{
    ModuleMsg::MensajeAdvertencia(texto, titulo);
}

// The short name a person found by name starts with: the first word, or the first two.
QString nickDe(const QString& nombre)
{
    // Empty parts are skipped so doubled blanks do not count as words: "ANA  MARIA LOPEZ" gives
    // "ANA MARIA". A single word is returned alone.
    const QStringList palabras = nombre.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return palabras.mid(0, 2).join(QLatin1Char(' '));
}

} // namespace

FrmAccesoModelo::Botones FrmAccesoModelo::botonesPermitidos()
{
    Botones b;
    const bool registrar = UsuarioActual.FuncionActiva(QStringLiteral("Registrar Accesos"));
    // The right to register also brings the right to modify, but not the other way round; deleting
    // depends on its own right alone.
    b.modificar = registrar || UsuarioActual.FuncionActiva(QStringLiteral("Modificar Accesos"));
    b.adicionar = registrar;
    b.eliminar = UsuarioActual.FuncionActiva(QStringLiteral("Eliminar Accesos"));
    return b;
}

QImage FrmAccesoModelo::fotoPorDefecto() const
{
    const QImage archivo = Dao_Pw::imagenPorDefecto();
    return archivo.isNull() ? m_fotoVacia : archivo;
}

void FrmAccesoModelo::CargarUsuarios()
{
    Dao_Pw pw;
    m_usuarios.clear();
    // A row is kept if it has either a party id or a name; only rows with neither are dropped.
    for (const RegistroUsuario& r : pw.ListaUsuarios(QString(), QString()))
        if (r.idTercero > 0 || !r.nombre.isEmpty())
            m_usuarios << r;
    m_perfiles = DAO_Accesos().getAccesos();
    m_labores = pw.getLabores();
    // A list that starts with an empty entry is treated as having no jobs at all.
    if (!m_labores.isEmpty() && m_labores.first().isEmpty())
        m_labores.clear();
    // Nobody is shown: a person typed into the boxes is never taken for a listed user's changes.
    m_registro = RegistroUsuario();
    m_terceroElegido = 0;
    m_campos = CamposUsuario();
    m_foto = QImage();
    m_enRegistro = false;
    // formularioNuevo reads the second profile without checking, so the size is tested here. It
    // must also run last: it carries over the job and date boxes, which were emptied just above,
    // and it switches the mode set there.
    if (botonesPermitidos().adicionar && m_perfiles.size() >= 2)
        formularioNuevo();
}

bool FrmAccesoModelo::elegirUsuario(int idTercero)
{
    const RegistroUsuario r = Dao_Pw().getPw(idTercero);
    if (r.idTercero <= 0)
        return false;
    // Back to saving the loaded user: registering what the boxes now show would register a listed
    // user a second time.
    m_registro = r;
    // m_terceroElegido may still hold a party from an earlier search. It plays no part in this
    // mode, and both ways back into registration, formularioNuevo and agregarComoNuevo, set it to
    // 0.
    m_enRegistro = false;
    mostrarRegistro(m_registro);
    return true;
}

// Copies a record into the boxes and picks the photo, without touching the mode or m_registro. It
// also writes the record's own employee number into the code box, so callers that want a new code
// must set it afterwards.
void FrmAccesoModelo::mostrarRegistro(const RegistroUsuario& r)
{
    m_campos.nombre = r.nombre.trimmed();
    m_campos.cedula = r.Documento.trimmed();
    m_campos.codigo = QString::number(r.IdEmpleado);
    m_campos.nick = r.nick;
    m_campos.base = NumeroTexto::escribirSimple(r.Base);
    m_campos.registro = r.Fecha;
    m_campos.acceso = r.acceso;
    m_campos.direccion = r.Direccion.trimmed();
    m_campos.telefono = r.Telefono.trimmed();
    m_campos.labor = r.labor;
    // An employee number of 0 means the record is not yet a user, so no photo is held. A user
    // without a picture gets the default one, and since it lands in m_foto, it is also what the
    // next save passes on.
    if (r.IdEmpleado != 0)
        m_foto = r.Imagen.isNull() ? fotoPorDefecto() : r.Imagen;
    else
        m_foto = QImage();
}

bool FrmAccesoModelo::agregarNuevo()
{
    // Checked before anything is cleared, so a refusal leaves the shown user and the boxes as they
    // were.
    if (m_perfiles.size() < 2) {
        error(QStringLiteral("Se necesitan al menos dos perfiles de acceso para registrar un usuario"),
              kTituloRegistro);
        return false;
    }
    formularioNuevo();
    return true;
}

// Needs at least two entries in m_perfiles; both callers check this first.
void FrmAccesoModelo::formularioNuevo()
{
    m_registro.idTercero = 0;
    m_registro.IdEmpleado = 0;
    m_registro.nombre.clear();
    m_registro.Telefono.clear();
    m_registro.Direccion.clear();
    // A person typed by hand from here on is a new party, never one chosen before.
    m_terceroElegido = 0;

    // The job and the registration date outlive the reset, so they are set aside before the whole
    // struct is replaced.
    const QString labor = m_campos.labor;
    const QString fecha = m_campos.registro;
    m_campos = CamposUsuario();
    m_campos.labor = labor;
    m_campos.registro = fecha;
    m_campos.base = QStringLiteral("0");
    m_campos.acceso = m_perfiles.at(1);
    // This code is only a proposal: the box can be edited, and registrarNuevo validates whatever
    // it holds at saving time.
    m_campos.codigo = QString::number(Dao_Pw().NuevoIdempleado());
    m_foto = fotoPorDefecto();
    m_enRegistro = true;
}

void FrmAccesoModelo::elegirPorDocumento(int idTercero)
{
    const DatosTercero t = DAO_Terceros().getTercero(idTercero);
    m_terceroElegido = t.idTercero;
    // A temporary record carries the party into the boxes, so m_registro stays as it was and
    // m_terceroElegido alone links the later registration to this party.
    RegistroUsuario mostrado;
    mostrado.idTercero = t.idTercero;
    mostrado.nombre = t.nombre;
    mostrado.Documento = t.IdDocumento;
    mostrado.Direccion = t.Direccion;
    mostrado.Telefono = t.Telefono1;
    mostrado.acceso = QStringLiteral("MESERO");
    mostrarRegistro(mostrado);
    // Has to follow mostrarRegistro, which has just filled the box with the temporary record's
    // number.
    m_campos.codigo = QString::number(Dao_Pw().NuevoIdempleado());
}

void FrmAccesoModelo::elegirPorNombre(int idTercero)
{
    const DatosTercero t = DAO_Terceros().getTercero(idTercero);
    m_terceroElegido = t.idTercero;
    // Unlike the search by document, the party is also written into m_registro, so registro()
    // returns it. A registration still takes its party from m_terceroElegido.
    m_registro.idTercero = t.idTercero;
    m_registro.Documento = t.IdDocumento;
    m_registro.nombre = t.nombre;
    m_registro.Direccion = t.Direccion;
    m_registro.Telefono = t.Telefono1;
    m_registro.nick = nickDe(t.nombre);
    m_registro.acceso = QStringLiteral("MESERO");
    m_registro.Base = 0;
    mostrarRegistro(m_registro);
    m_campos.codigo = QString::number(Dao_Pw().NuevoIdempleado());
}

bool FrmAccesoModelo::leerBase(double& base)
{
    // The base salary is pesos, read as typed and never rounded to another base: "1.500.000" is a
    // million and a half, while "1,500,000" or cents where the business bills whole pesos are refused.
    bool esNumero = false;
    // The value of this first reading is dropped. It only tells text that is no number at all from
    // a number the money rule refuses, so that the message below can say which it was.
    NumeroTexto::leer(m_campos.base, &esNumero);
    const NumeroTexto::ValorTecleado leido =
        NumeroTexto::leerValor(m_campos.base, NumeroTexto::reglaDe(NumeroTexto::ClaseNumero::Dinero));
    if (!leido.valido) {
        error(esNumero ? QStringLiteral("La Base: ") + leido.mensaje
                       : QStringLiteral("La Base debe ser un valor numerico"));
        return false;
    }
    // Written only on success; after a refusal the caller's variable keeps its earlier value.
    base = leido.valor;
    return true;
}

bool FrmAccesoModelo::leerCodigo(int& codigo)
{
    bool ok = false;
    // An empty box, letters or a number too large for int all clear ok, and the test below also
    // refuses 0 and negatives. Leading zeros are accepted: "007" is read as 7. The output is
    // written even on failure, so callers must look at the result first.
    codigo = m_campos.codigo.trimmed().toInt(&ok);
    return ok && codigo > 0;
}

FrmAccesoModelo::Resultado FrmAccesoModelo::guardar(const CamposUsuario& campos)
{
    // The boxes are stored before any check, so after a refusal campos() still returns what was
    // typed.
    m_campos = campos;
    return m_enRegistro ? registrarNuevo() : guardarCambios();
}

FrmAccesoModelo::Resultado FrmAccesoModelo::agregarComoNuevo(const CamposUsuario& campos)
{
    // In this mode the boxes already belong to a new person, and going straight on keeps a party
    // chosen in a search.
    if (m_enRegistro)
        return guardar(campos);
    // The user shown stays as stored: the boxes become a person of their own, with a code and a
    // photo of their own.
    CamposUsuario nuevo = campos;
    // Only the loaded user's own code is replaced. With user 12 loaded, a box still showing 12
    // gets a free code, while another typed code is kept and validated later. The comparison needs
    // m_registro, so it must come before the reset below.
    if (nuevo.codigo.trimmed() == QString::number(m_registro.IdEmpleado))
        nuevo.codigo = QString::number(Dao_Pw().NuevoIdempleado());
    m_registro = RegistroUsuario();
    m_terceroElegido = 0;
    m_foto = fotoPorDefecto();
    // Set before calling guardar, which uses it to take the registration path instead of changing
    // the loaded user.
    m_enRegistro = true;
    return guardar(nuevo);
}

FrmAccesoModelo::Resultado FrmAccesoModelo::registrarNuevo()
{
    // The checks run in box order and stop at the first failure, so one message appears and the
    // result names the box to focus. Nothing is written until all of them pass.
    if (m_campos.nombre.trimmed().isEmpty()) {
        informar(QStringLiteral("Es necesario especificar un Nombre"), kTituloRegistro);
        return {Foco::Nombre, false};
    }
    if (m_campos.cedula.trimmed().isEmpty()) {
        informar(QStringLiteral("Es necesario especificar un Numero de Identificación"), kTituloRegistro);
        return {Foco::Cedula, false};
    }
    if (m_campos.nick.trimmed().isEmpty()) {
        informar(QStringLiteral("Es necesario especificar un Nombre"), kTituloRegistro);
        return {Foco::Nick, false};
    }
    Dao_Pw pw;
    int codigo = 0;
    // The code is parsed first, so ValidaIdEmpleado is only asked about a positive number. The
    // party id is 0 for a person typed by hand.
    if (!leerCodigo(codigo) || !pw.ValidaIdEmpleado(m_terceroElegido, codigo)) {
        error(QStringLiteral("codigo para el registro no valido"));
        return {Foco::Codigo, false};
    }
    double base = 0;
    if (!leerBase(base))
        return {Foco::Base, false};

    RegistroUsuario r;
    r.idTercero = m_terceroElegido;
    r.nombre = m_campos.nombre.trimmed();
    r.Documento = m_campos.cedula.trimmed();
    r.IdEmpleado = codigo;
    r.nick = m_campos.nick;
    r.Direccion = m_campos.direccion;
    r.Telefono = m_campos.telefono;
    r.labor = m_campos.labor;
    r.Base = base;
    r.Fecha = m_campos.registro;
    r.acceso = m_campos.acceso;
    // Stays 0 if the database throws, so an exception and a refused registration end in the same
    // error message; the database's own text goes only to the log.
    double id = 0;
    try {
        id = pw.RegistrarUsuario(r, m_foto.isNull() ? nullptr : &m_foto);
    } catch (const DatabaseError& e) {
        qWarning().noquote() << "Registro de usuario rechazado:" << e.text();
    }
    if (id > 0) {
        informar(QStringLiteral("Datos Correctamente Almacenados"), QStringLiteral("Confirmacion de Registro"));
        // The password is never shown again: without this the new user could not learn the key.
        mostrarClaveIngreso(codigo, r.nombre.toUpper(), QString::fromLatin1(Dao_Pw::kClaveInicial));
        CargarUsuarios();
        return {Foco::Ninguno, true};
    }
    error(QStringLiteral("Error en el registro"));
    return {};
}

FrmAccesoModelo::Resultado FrmAccesoModelo::guardarCambios()
{
    Dao_Pw pw;
    int codigo = 0;
    // Validated against the loaded user's own id, unlike a registration, which passes the party
    // chosen in the search.
    if (!leerCodigo(codigo) || !pw.ValidaIdEmpleado(m_registro.idTercero, codigo)) {
        error(QStringLiteral("codigo para el registro no valido"));
        return {Foco::Codigo, false};
    }
    double base = 0;
    if (!leerBase(base))
        return {Foco::Base, false};
    if (m_registro.idTercero <= 0) {
        // Nobody loaded: a change found by name or code alone could land on another user.
        error(QStringLiteral("Error en el registro"));
        return {};
    }

    // Starting from the loaded record keeps the party id and the fields that have no box. Being a
    // copy, it leaves m_registro as loaded if the write fails.
    RegistroUsuario r = m_registro;
    r.nombre = m_campos.nombre.trimmed();
    r.Documento = m_campos.cedula.trimmed();
    r.lugar = QStringLiteral("Brivanta Soporte Técnico");
    r.nick = m_campos.nick;
    r.Base = base;
    r.Fecha = m_campos.registro;
    r.acceso = m_campos.acceso;
    r.IdEmpleado = codigo;
    r.Telefono = m_campos.telefono;
    r.Direccion = m_campos.direccion;
    r.labor = m_campos.labor;
    bool hecho = false;
    try {
        hecho = pw.ModificarUsuario(r, m_foto.isNull() ? nullptr : &m_foto);
    } catch (const UltimoAdministrador& e) {
        // This refusal has a text meant for the administrator, so it is shown as it is; other
        // database errors are logged and answered with the general message.
        error(e.text());
        return {Foco::Ninguno, false};
    } catch (const DatabaseError& e) {
        qWarning().noquote() << "Cambio de usuario rechazado:" << e.text();
    }
    if (hecho) {
        informar(QStringLiteral("Datos Correctamente Almacenados"), QStringLiteral("Confirmacion de Registro"));
        // The reload empties m_registro and the boxes, so it comes after the last use of the saved
        // data.
        CargarUsuarios();
        return {Foco::Ninguno, true};
    }
    error(QStringLiteral("Error en el registro"));
    return {};
}

bool FrmAccesoModelo::inicializarClave()
{
    // Only a loaded user: a party chosen in a search may be somebody else's user.
    if (hayUsuario() && Dao_Pw().InicializarClave(m_registro.idTercero)) {
        informar(QStringLiteral("Asignacion de Clave correcta"), QStringLiteral("Comprobacion de datos"));
        // The code comes from the loaded record and not from the box, which may hold an edit that
        // was never saved.
        mostrarClaveIngreso(m_registro.IdEmpleado, m_registro.nombre, QString::fromLatin1(Dao_Pw::kClaveInicial));
        return true;
    }
    error(QStringLiteral("Asignacion de Clave incorrecta"), QStringLiteral("Error en el Regisgtro"));
    return false;
}

bool FrmAccesoModelo::asignarClave(const QString& clave)
{
    if (!hayUsuario()) {
        error(QStringLiteral("Seleccione primero el usuario al que desea asignar la clave"));
        return false;
    }
    // The start screen's keypad types digits only, and a key shorter than seven characters
    // (three of code, four of password) is never tried.
    const QString limpia = clave.trimmed();
    // Starting from false for an empty text matters because the loop below would not run and could
    // not refuse it.
    bool soloDigitos = !limpia.isEmpty();
    // Compared with '0' to '9' directly, since QChar::isDigit would also accept digits of other
    // scripts.
    for (const QChar c : limpia)
        soloDigitos = soloDigitos && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    if (!soloDigitos || limpia.size() < 4 || limpia.size() > 10) {
        error(QStringLiteral("La clave debe tener entre 4 y 10 dígitos"));
        return false;
    }
    bool hecho = false;
    try {
        hecho = Dao_Pw().AsignarClave(m_registro.idTercero, limpia);
    } catch (const DatabaseError& e) {
        qWarning().noquote() << "Cambio de clave rechazado:" << e.text();
    }
    // Reached with false both when the call reports failure and when it threw, so either way no
    // login key is shown.
    if (!hecho) {
        error(QStringLiteral("Asignacion de Clave incorrecta"), QStringLiteral("Error en el Regisgtro"));
        return false;
    }
    // Shows the trimmed text, the same one that was handed over for storing, not the raw input.
    mostrarClaveIngreso(m_registro.IdEmpleado, m_registro.nombre, limpia);
    return true;
}

void FrmAccesoModelo::mostrarClaveIngreso(int idEmpleado, const QString& nombre, const QString& clave)
{
    // The code is padded to three digits, so 7 appears as 007 while 1234 stays whole. Passing all
    // four texts in one arg call replaces them in a single pass, so a "%2" inside a name is not
    // taken for a placeholder.
    ModuleMsg::MensajeExito(QStringLiteral("Clave de ingreso de %1: %2 (código %3 y contraseña %4). "
                                           "Anótela: no se volverá a mostrar.")
                                .arg(nombre, Dao_Pw::claveIngreso(idEmpleado, clave),
                                     QStringLiteral("%1").arg(idEmpleado, 3, 10, QLatin1Char('0')), clave),
                            QStringLiteral("Clave de Ingreso"));
}

QString FrmAccesoModelo::preguntaCambios(const CamposUsuario& campos) const
{
    // A name made only of blanks becomes empty here, which selects the wording without a name in
    // both questions.
    const QString nombre = campos.nombre.trimmed().toUpper();
    // The listed user is named as stored: it is what stays as it was.
    if (hayUsuario())
        return QStringLiteral("¿Desea agregar %1 como usuario nuevo? %2 (código %3) no cambia: para cambiarlo "
                              "toque «Modificar».")
            .arg(nombre.isEmpty() ? QStringLiteral("los datos escritos") : nombre, m_registro.nombre.trimmed(),
                 QString::number(m_registro.IdEmpleado));
    return nombre.isEmpty() ? QStringLiteral("¿Desea grabar los cambios del nuevo usuario?")
                            : QStringLiteral("¿Desea grabar los cambios del nuevo usuario %1?").arg(nombre);
}

bool FrmAccesoModelo::distintos(const CamposUsuario& campos, const CamposUsuario& m)
{
    // Values are compared as text, not by meaning: a base retyped from "1500" to "1.500" counts as
    // a change. The registration date is the one field left out.
    auto distinto = [](const QString& a, const QString& b) { return a.trimmed() != b.trimmed(); };
    return distinto(campos.nombre, m.nombre) || distinto(campos.cedula, m.cedula) ||
           distinto(campos.telefono, m.telefono) || distinto(campos.direccion, m.direccion) ||
           distinto(campos.acceso, m.acceso) || distinto(campos.nick, m.nick) || distinto(campos.labor, m.labor) ||
           distinto(campos.base, m.base) || distinto(campos.codigo, m.codigo);
}

bool FrmAccesoModelo::eliminar()
{
    if (!hayUsuario())
        return false;
    // The question comes only after a user is known to be loaded; "No" returns without a message
    // and touches nothing.
    if (!ModuleMsg::MensajeConfirmacion(QStringLiteral("¿Esta seguro que desea elimiar el registro?"),
                                        NombreEstablecimiento))
        return false;
    try {
        // Both the code and the party id are passed, so the deletion is tied to the person loaded
        // and not just to a code.
        Dao_Pw().Eliminar(m_registro.IdEmpleado, m_registro.idTercero);
    } catch (const DatabaseError& e) {
        error(e.text());
        return false;
    }
    CargarUsuarios();
    return true;
}

bool FrmAccesoModelo::cargarImagen(const QString& ruta)
{
    // An empty path means no file was chosen, so it ends without a message.
    if (ruta.isEmpty())
        return false;
    const QImage imagen(ruta);
    if (imagen.isNull()) {
        error(QStringLiteral("El archivo elegido no es una imagen"), QStringLiteral("Abrir Imagen"));
        return false;
    }
    // Replaced only once the file has been read as a picture. The photo stays in memory until a
    // save passes it on, and loading another user before that discards it.
    m_foto = imagen;
    return true;
}
