/*
 * Ties the buttons of the branch and server frame to the operations behind them. Registering,
 * uploading the catalogue and asking for the branches go to OperacionesServidor, while the update
 * dialog and the connection test work with the parameters held here. The upload and the test show
 * a wait cursor that is taken back when they report their end.
 */
#include "screens/settings/VistaServidor.h"

#include "settings/VariablesGlobales.h"
#include "settings/panel/OperacionesServidor.h"
#include "settings/panel/PruebaConexionServidor.h"
#include "settings/panel/TemaEstablecimiento.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

VistaServidor::VistaServidor(QWidget* pagina, TemaEstablecimiento& establecimiento)
    : QObject(pagina), m_establecimiento(establecimiento), m_pagina(pagina),
      m_nombre(pagina->findChild<QLineEdit*>(QStringLiteral("txtNombreSucursal"))),
      m_codigo(pagina->findChild<QLineEdit*>(QStringLiteral("txtCodigoSucursal"))),
      m_prueba(new PruebaConexionServidor(this))
{
    // Host and port are not assigned here; they are reached through parametros().
    m_parametros.ClaveCliente = ClaveCliente;
    m_parametros.CodigoSucursal = CodigoSucursal;
    // Finds a button by its object name and ties its click to a method of this view, so the names
    // must match those in the page.
    const auto enlazar = [this](const char* nombre, void (VistaServidor::*accion)()) {
        connect(m_pagina->findChild<QPushButton*>(QString::fromLatin1(nombre)), &QPushButton::clicked, this,
                accion);
    };
    enlazar("cmdRegistrarSucursal", &VistaServidor::registrarAgencia);
    enlazar("cmdSubirCatalogo", &VistaServidor::subirCatalogo);
    enlazar("cmdActualizacionServidor", &VistaServidor::abrirActualizacion);
    enlazar("cmdProbarConexion", &VistaServidor::probarConexion);
    connect(m_pagina->findChild<QPushButton*>(QStringLiteral("cmdSolicitarSucursales")), &QPushButton::clicked,
            this, [] { OperacionesServidor::SolicitarSucursales(); });
    // Undoes the cursor set in probarConexion, whatever the result of the test.
    connect(m_prueba, &PruebaConexionServidor::terminada, this, [] { QApplication::restoreOverrideCursor(); });
}

void VistaServidor::registrarAgencia()
{
    OperacionesServidor::RegistrarAgencia(
        {m_establecimiento.texto(QStringLiteral("TextNumeroIdentificacion")),
         m_establecimiento.texto(QStringLiteral("TextDireccion")),
         m_establecimiento.texto(QStringLiteral("TextTelefono1")), m_nombre->text(), m_codigo->text()});
}

void VistaServidor::subirCatalogo()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Override cursors are stacked, so each one set needs one restore; the callback gives the one
    // for the line above.
    OperacionesServidor::SubirCatalogo([] { QApplication::restoreOverrideCursor(); });
}

void VistaServidor::abrirActualizacion()
{
    dlgActualizacionServidor dialogo(m_parametros, m_pagina->window());
    dialogo.exec();
}

void VistaServidor::probarConexion()
{
    // A second click during a test is ignored, or a second cursor would be stacked with no end
    // signal of its own.
    if (m_prueba->enCurso())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Host and port are read at each click, so a change made through parametros() counts from the
    // next test.
    m_prueba->probar(m_parametros.host, m_parametros.puerto);
}
