#pragma once

#include "settings/panel/ModeloConvenios.h"
#include "settings/panel/TemaCajaCierre.h"
#include "settings/panel/TemaComandas.h"
#include "settings/panel/TemaCortesias.h"
#include "settings/panel/TemaDescuentos.h"
#include "settings/panel/TemaDomicilios.h"
#include "settings/panel/TemaEstablecimiento.h"
#include "settings/panel/TemaEstructuraFactura.h"
#include "settings/panel/TemaImpresoras.h"
#include "settings/panel/TemaImpuestos.h"
#include "settings/panel/TemaInventarios.h"
#include "settings/panel/TemaMediosPago.h"

#include <QList>

// Everything the configuration panel shows, without widgets: the topics in the order they load and
// save, and Apply. Apply writes every topic, the establishment as a party and the settings table
// queued for the central server as one transaction, and reloads this station's settings only after
// it committed: a failure anywhere leaves the database as it was and the topics as the user left them.
class ModeloConfiguracion
{
public:
    // Reads the settings table once and fills every topic. Database errors reach the caller.
    void cargar();
    // Saves and queues in one transaction, then reloads the settings variables. A value a topic
    // refuses is told to the user and nothing is written (false). Database errors reach the caller;
    // nothing is written then.
    bool aplicar();
    // The first topic's refusal, empty when everything can be stored.
    QString validar();
    // Something Apply would store, or the agreements' grids, changed since the load or the last
    // Apply: leaving now would lose it. Never before a load succeeded.
    bool hayCambios();
    // Takes what the topics hold now as what is stored; the load and Apply do it themselves.
    void fijarReferencia();

    TemaEstablecimiento& establecimiento() { return m_establecimiento; }
    TemaComandas& comandas() { return m_comandas; }
    TemaEstructuraFactura& estructuraFactura() { return m_estructura; }
    TemaImpresoras& impresoras() { return m_impresoras; }
    TemaDescuentos& descuentos() { return m_descuentos; }
    // Agreements write at once and are not part of Apply.
    ModeloConvenios& convenios() { return m_convenios; }
    TemaCajaCierre& cajaCierre() { return m_cajaCierre; }
    TemaInventarios& inventarios() { return m_inventarios; }
    TemaImpuestos& impuestos() { return m_impuestos; }
    TemaCortesias& cortesias() { return m_cortesias; }
    TemaMediosPago& mediosPago() { return m_mediosPago; }
    TemaDomicilios& domicilios() { return m_domicilios; }
    // In load and save order.
    QList<ModeloTema*> temas();

private:
    void registrarEstablecimiento();
    QList<QStringList> estados();

    TemaEstablecimiento m_establecimiento;
    TemaComandas m_comandas;
    TemaEstructuraFactura m_estructura;
    TemaImpresoras m_impresoras;
    TemaDescuentos m_descuentos;
    ModeloConvenios m_convenios;
    TemaCajaCierre m_cajaCierre;
    TemaInventarios m_inventarios;
    TemaImpuestos m_impuestos;
    TemaCortesias m_cortesias;
    TemaMediosPago m_mediosPago;
    TemaDomicilios m_domicilios;
    QList<QStringList> m_referencia;
    bool m_cargado = false;
};
