#pragma once

#include "ui/shell/dlgActualizacionServidor.h"

#include <QObject>

class PruebaConexionServidor;
class QLineEdit;
class QWidget;
class TemaEstablecimiento;

// The frame "Sucursal y servidor central" of the general tab: registers a branch of the
// establishment, queues requests for the central server, opens the server update and tests the
// connection to the server-update service.
class VistaServidor : public QObject
{
    Q_OBJECT
public:
    VistaServidor(QWidget* pagina, TemaEstablecimiento& establecimiento);

    // Where the connection test and the server update go (host and port).
    ParametrosActualizacion& parametros() { return m_parametros; }
    PruebaConexionServidor& prueba() { return *m_prueba; }

    void registrarAgencia();
    void subirCatalogo();
    void abrirActualizacion();
    void probarConexion();

private:
    TemaEstablecimiento& m_establecimiento;
    QWidget* m_pagina;
    QLineEdit* m_nombre;
    QLineEdit* m_codigo;
    ParametrosActualizacion m_parametros;
    PruebaConexionServidor* m_prueba;
};
