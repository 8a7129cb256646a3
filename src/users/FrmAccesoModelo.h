#pragma once

#include "users/RegistroUsuario.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

// The boxes of the user administration screen, as texts.
struct CamposUsuario {
    QString nombre;
    QString cedula;
    QString telefono;
    QString direccion;
    QString acceso;
    QString nick;
    QString labor;
    QString base;
    QString codigo;
    QString registro; // the registration date label
};

// The logic of the user administration screen, without widgets: the listed users, the user shown,
// the party chosen in a search, the mode ("Modificar" saves the loaded user, "Grabar" registers the
// boxes' person), the photo that is saved with the record, and the checks and writes of each button.
// Messages go through ModuleMsg.
class FrmAccesoModelo
{
public:
    // The box a failed check sends the focus to.
    enum class Foco { Ninguno, Nombre, Cedula, Nick, Codigo, Base };

    // Which of the three guarded buttons the logged-in user's rights show.
    struct Botones {
        bool modificar = false;
        bool adicionar = false;
        bool eliminar = false;
    };
    static Botones botonesPermitidos();

    static QString tituloExportacion() { return QStringLiteral("Lista de personal registrado"); }

    // Reads the users, the profiles and the jobs again and shows nobody: an empty form, ready for a
    // new person (as after "Agregar nuevo", without its message) when the logged-in user may add
    // users, else in the "Modificar" mode with no user to change until one is chosen.
    void CargarUsuarios();
    const QList<RegistroUsuario>& usuarios() const { return m_usuarios; }
    const QStringList& perfiles() const { return m_perfiles; }
    // The jobs of the database; empty when the database has none (the screen keeps its own list).
    const QStringList& labores() const { return m_labores; }

    // A grid row chosen: loads and shows that user, in the "Modificar" mode. False when the party
    // has no user row (nothing shown changes).
    bool elegirUsuario(int idTercero);

    // "Agregar nuevo": empty boxes, the second profile, the default photo, the first free code and
    // the "Grabar" mode; any party chosen before is forgotten. False, after a message, when there are
    // fewer than two profiles to offer (nothing changes).
    bool agregarNuevo();
    // A party found by document: shown as a new user of profile "MESERO" without nick.
    void elegirPorDocumento(int idTercero);
    // A party found by name: the nick is the first two words of the name.
    void elegirPorNombre(int idTercero);

    // What a save did: the box a failed check sends the focus to (Ninguno after a write or a failed
    // write, which the message tells), and whether the lists were read again after a write.
    struct Resultado {
        Foco foco = Foco::Ninguno;
        bool guardado = false;
    };
    // "Grabar" registers, "Modificar" saves the loaded user; the boxes are first taken from `campos`.
    Resultado guardar(const CamposUsuario& campos);
    // "Agregar nuevo" over a listed user whose boxes were changed: the boxes are registered as a new
    // user, never written over the one loaded (whose code, left in its box, gives way to the first
    // free one). A failed check leaves the boxes in the "Grabar" mode.
    Resultado agregarComoNuevo(const CamposUsuario& campos);
    // Both give the loaded user a password and then show the login key it makes, once: the reset
    // gives the standard initial password, the other the administrator's choice (4 to 10 digits, as
    // the start screen's keypad types them). False, after a message, when nothing changed.
    bool inicializarClave();
    bool asignarClave(const QString& clave);
    // True when the boxes hold something other than what the screen showed last (blanks around a
    // text do not count): typed input that "Agregar nuevo" would lose.
    static bool distintos(const CamposUsuario& ahora, const CamposUsuario& mostrados);
    // The question before "Agregar nuevo" saves what the boxes hold as a new user; over a listed
    // user it says that user stays as stored and that «Modificar» is what changes it.
    QString preguntaCambios(const CamposUsuario& campos) const;
    // Asks first; deletes the loaded user (never another one of the same code) and reads the lists
    // again. False when nothing was deleted (no user loaded, "No", or a failure that was told).
    bool eliminar();
    // Takes the picture of the file as the photo to save; a file that is not a picture is told and
    // changes nothing.
    bool cargarImagen(const QString& ruta);

    bool enRegistro() const { return m_enRegistro; }
    QString captionGuardar() const
    {
        return m_enRegistro ? QStringLiteral("Grabar") : QStringLiteral("Modificar");
    }
    // What the boxes show now.
    const CamposUsuario& campos() const { return m_campos; }
    // The photo shown and saved with the record (null: none).
    const QImage& foto() const { return m_foto; }
    const RegistroUsuario& registro() const { return m_registro; }
    int terceroElegido() const { return m_terceroElegido; }
    // True when a listed user is loaded (delete and reset act on it).
    bool hayUsuario() const { return !m_enRegistro && m_registro.idTercero > 0; }

    // The program's default photo: the picture file, else the empty-photo picture the screen
    // hands in (drawing it is the screen's business).
    QImage fotoPorDefecto() const;
    void setFotoVacia(const QImage& foto) { m_fotoVacia = foto; }

private:
    void mostrarRegistro(const RegistroUsuario& r);
    // The empty boxes of a new person: the second profile, the default photo, the first free code.
    void formularioNuevo();
    Resultado registrarNuevo();
    Resultado guardarCambios();
    bool leerCodigo(int& codigo);
    bool leerBase(double& base);
    void mostrarClaveIngreso(int idEmpleado, const QString& nombre, const QString& clave);

    QList<RegistroUsuario> m_usuarios;
    QStringList m_perfiles;
    QStringList m_labores;
    RegistroUsuario m_registro;
    CamposUsuario m_campos;
    QImage m_foto;
    QImage m_fotoVacia;
    int m_terceroElegido = 0;
    bool m_enRegistro = false;
};
