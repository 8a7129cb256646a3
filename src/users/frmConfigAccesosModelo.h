#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

// The logic of the access profile screen, without widgets: the active rights catalogue as rows
// grouped by entity, each entity opening with a heading row, one "Si"/"No" mark per function, the
// profile being edited, and the saves. Messages go through ModuleMsg.
class frmConfigAccesosModelo
{
public:
    struct Fila {
        int id = 0;          // 0 on an entity heading
        QString entidad;     // empty on a heading
        QString funcion;     // the entity's name on a heading
        QString habilitado;  // "Si", "No", or empty on a heading
        bool encabezado() const { return id == 0; }
    };

    // Legend colours: granted, not granted.
    static QColor colorSi() { return QColor(128, 255, 128); }
    static QColor colorNo() { return QColor(255, 128, 128); }
    static QString textoSinSeleccion() { return QStringLiteral("-- Seleccione Uno --"); }

    // The catalogue with the marks of the profile (nothing granted for an empty name).
    void CargarFunciones(const QString& perfil);
    QStringList perfiles() const;

    // The data rows; grid row n is filas()[n - 1].
    const QList<Fila>& filas() const { return m_filas; }
    // A click on grid row `filaGrid`: a function row turns its mark over; a heading turns over every
    // function row of its entity, each by itself. Rows below 1 or past the end do nothing.
    void clic(int filaGrid);

    // "Cargar Acceso": the profile becomes current and its marks are shown. Nothing for an empty name.
    void cargarAcceso(const QString& perfil);
    // "Modificar": the rows marked "Si" become the current profile's grants, replacing all of them,
    // and the saved profile is shown again. Without a current profile nothing is written and the
    // catalogue is shown with nothing granted.
    void GuardarAcceso();
    // "Crear Nuevo": a new profile (stored in upper case) with the rows marked "Si" as its grants.
    // An empty name does nothing; a name that exists, letter case aside, is refused with a message.
    bool crearNuevo(const QString& nombre);

    const QString& perfilActual() const { return m_perfil; }

private:
    void alternar(int indice);
    bool guardarMarcas();

    QList<Fila> m_filas;
    QString m_perfil;
};
