#pragma once

#include "foundation/db/clsConnAdmin.h"
#include "support/ImpresionQt.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

// The engines the data tests run on: always SQLite; PostgreSQL too when BRIVANTA_TEST_PG names a
// server (postgresql://user@host:port/dbname).
std::vector<std::string> motoresDePrueba();

// A fresh database for one test: a temporary SQLite file, or a schema of its own on the PostgreSQL
// server, dropped afterwards. While it lives, ConexionBD points at its connection.
class BaseDatosPrueba
{
public:
    // With `conEsquema`, the database is built by the real schema code (every table and seed row).
    explicit BaseDatosPrueba(const std::string& motor, bool conEsquema = false);
    ~BaseDatosPrueba();

    clsConnAdmin& conexion() { return *m_conexion; }
    const QString& destino() const { return m_destino; }
    // A second connection to the same database, like another station.
    std::unique_ptr<clsConnAdmin> otraConexion() const;
    // The station started again: its connection closed, then opened anew as at the start.
    void reabrir();

private:
    void abrir(bool crear);

    QTemporaryDir m_carpeta;
    QString m_destino;
    QString m_esquemaPg;
    bool m_conEsquema = false;
    std::unique_ptr<clsConnAdmin> m_conexion;
    clsConnAdmin* m_anterior = nullptr;
};

// Fixture for tests that run once per engine.
class PruebaPorMotor : public ::testing::TestWithParam<std::string>
{
protected:
    void SetUp() override { m_bd = std::make_unique<BaseDatosPrueba>(GetParam(), usaEsquemaCompleto()); }
    void TearDown() override { m_bd.reset(); }
    virtual bool usaEsquemaCompleto() const { return false; }
    clsConnAdmin& conn() { return m_bd->conexion(); }
    BaseDatosPrueba& bd() { return *m_bd; }

private:
    std::unique_ptr<BaseDatosPrueba> m_bd;
};

#define INSTANCIAR_POR_MOTOR(Suite)                                                                          \
    INSTANTIATE_TEST_SUITE_P(Motores, Suite, ::testing::ValuesIn(motoresDePrueba()),                         \
                             [](const ::testing::TestParamInfo<std::string>& info) { return info.param; })
