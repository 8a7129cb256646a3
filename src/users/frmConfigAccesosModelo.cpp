/*
 * Holds the rights catalogue as a flat list of rows and turns clicks and saves into changes to it.
 * Loading a profile rebuilds the list, clicks flip marks in memory, and a save hands the marked
 * rows to DAO_Accesos under the current profile. A reload drops marks that were not saved.
 */
#include "users/frmConfigAccesosModelo.h"

#include "foundation/base/ModuleMsg.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/clsConnAdmin.h"
#include "settings/VariablesGlobales.h"
#include "users/DAO_Accesos.h"

void frmConfigAccesosModelo::CargarFunciones(const QString& perfil)
{
    m_filas.clear();
    const ColeccionClave<clsFuncion> funciones = DAO_Accesos().getListaFunciones(perfil);
    QString anterior;
    bool primera = true;
    for (int i = 1; i <= funciones.Count(); ++i) {
        const clsFuncion& f = funciones.Item(i);
        // A heading opens whenever the entity differs from the previous one, so the functions must
        // arrive ordered by entity: A, A, B, A would give A two headings. The flag makes the first
        // function open one even when its entity is empty.
        if (primera || f.entidad != anterior) {
            m_filas << Fila{0, QString(), f.entidad, QString()};
            anterior = f.entidad;
            primera = false;
        }
        m_filas << Fila{f.id, f.entidad, f.Funcion, f.Habilitado ? QStringLiteral("Si") : QStringLiteral("No")};
    }
}

QStringList frmConfigAccesosModelo::perfiles() const
{
    return DAO_Accesos().getAccesos();
}

void frmConfigAccesosModelo::alternar(int indice)
{
    Fila& f = m_filas[indice];
    // Whatever is not "No" becomes "No", so a heading's empty mark must not reach this line; clic
    // passes function rows only.
    f.habilitado = f.habilitado == QLatin1String("No") ? QStringLiteral("Si") : QStringLiteral("No");
}

void frmConfigAccesosModelo::clic(int filaGrid)
{
    const int i = filaGrid - 1;
    if (i < 0 || i >= m_filas.size())
        return;
    if (!m_filas[i].encabezado()) {
        alternar(i);
        return;
    }
    if (i + 1 >= m_filas.size())
        return;
    // A heading's own entidad is empty, so the name to match is taken from the row below it.
    const QString entidad = m_filas[i + 1].entidad;
    for (int j = i + 1; j < m_filas.size() && !m_filas[j].encabezado() && m_filas[j].entidad == entidad; ++j)
        alternar(j);
}

void frmConfigAccesosModelo::cargarAcceso(const QString& perfil)
{
    if (perfil.isEmpty())
        return;
    m_perfil = perfil;
    CargarFunciones(m_perfil);
}

bool frmConfigAccesosModelo::guardarMarcas()
{
    QList<clsFuncion> marcadas;
    for (const Fila& f : m_filas) {
        // Headings have id 0 and are left out. With nothing marked the list stays empty and
        // registrar is still called with it.
        if (f.id > 0 && f.habilitado == QLatin1String("Si")) {
            clsFuncion funcion;
            funcion.acceso = m_perfil;
            funcion.id = f.id;
            marcadas << funcion;
        }
    }
    const bool hecho = DAO_Accesos().registrar(marcadas, m_perfil);
    if (hecho)
        ModuleMsg::MensajeExito(QStringLiteral("Registro Correcto"), NombreEstablecimiento);
    else
        ModuleMsg::MensajeAdvertencia(QStringLiteral("Error en el Registro"), NombreEstablecimiento);
    return hecho;
}

void frmConfigAccesosModelo::GuardarAcceso()
{
    if (!m_perfil.isEmpty())
        guardarMarcas();
    // The saved profile stays on screen with its grants as stored, so that a second "Modificar"
    // writes them again rather than an empty catalogue.
    CargarFunciones(m_perfil);
}

bool frmConfigAccesosModelo::crearNuevo(const QString& nombre)
{
    const QString perfil = nombre.trimmed().toUpper();
    if (perfil.isEmpty())
        return false;
    // The stored names are compared trimmed and without letter case, so "caja " is refused when
    // "CAJA" exists.
    for (const QString& existente : perfiles()) {
        if (existente.trimmed().compare(perfil, Qt::CaseInsensitive) == 0) {
            // Creating it again would keep the profile but replace its grants by these marks.
            ModuleMsg::MensajeAdvertencia(QStringLiteral("El acceso %1 ya existe").arg(existente.trimmed()),
                                          NombreEstablecimiento);
            return false;
        }
    }
    try {
        Transaccion t(*ConexionBD);
        DAO_Accesos().crearAcceso(perfil);
        const QString anterior = m_perfil;
        // guardarMarcas registers the marks under m_perfil, so the new name has to be in place
        // before it runs.
        m_perfil = perfil;
        if (!guardarMarcas()) {
            m_perfil = anterior;
            return false; // the new profile goes back with its grants
        }
        t.commit();
    } catch (const DatabaseError& e) {
        ModuleMsg::MensajeAdvertencia(e.text(), NombreEstablecimiento);
        return false;
    }
    CargarFunciones(m_perfil);
    return true;
}
