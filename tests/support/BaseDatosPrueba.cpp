/*
 * Gives one test a fresh database and makes it the program's current connection. The constructor
 * picks a destination, opens it and swaps ConexionBD; the destructor swaps it back. Each object
 * restores the pointer it found, so overlapping lifetimes must nest.
 */
#include "support/BaseDatosPrueba.h"

#include "catalogue/CatalogoVenta.h"

#include "foundation/db/EsquemaBD.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QUrl>

namespace {
QAtomicInt g_serie;

QString servidorPg()
{
    return qEnvironmentVariable("BRIVANTA_TEST_PG");
}
} // namespace

std::vector<std::string> motoresDePrueba()
{
    std::vector<std::string> motores{"sqlite"};
    if (!servidorPg().isEmpty())
        motores.push_back("postgresql");
    return motores;
}

BaseDatosPrueba::BaseDatosPrueba(const std::string& motor, bool conEsquema)
{
    if (motor == "postgresql") {
        // The process id separates concurrent runs and the counter separates objects within one:
        // process 4120 gets prueba_4120_0, then prueba_4120_1.
        m_esquemaPg = QStringLiteral("prueba_%1_%2").arg(QCoreApplication::applicationPid()).arg(g_serie.fetchAndAddOrdered(1));
        {
            clsConnAdmin admin(servidorPg());
            admin.comando(QStringLiteral("DROP SCHEMA IF EXISTS %1 CASCADE").arg(m_esquemaPg));
            admin.comando(QStringLiteral("CREATE SCHEMA %1").arg(m_esquemaPg));
        }
        QUrl url(servidorPg());
        // Replaces any query the server URL already carried.
        url.setQuery(QStringLiteral("schema=") + m_esquemaPg);
        m_destino = url.toString();
    } else {
        m_destino = m_carpeta.filePath(QStringLiteral("prueba.db"));
    }
    // Set before abrir(), which reads it, as does each later reabrir().
    m_conEsquema = conEsquema;
    abrir(true);
    m_anterior = ConexionBD;
    ConexionBD = m_conexion.get();
    // No selling catalogue has been loaded from this database yet.
    MarcaProductosVenta = -1;
}

BaseDatosPrueba::~BaseDatosPrueba()
{
    // Restored before the reset, so ConexionBD never points at a destroyed connection.
    ConexionBD = m_anterior;
    m_conexion.reset();
    if (!m_esquemaPg.isEmpty()) {
        // An exception leaving a destructor would end the whole test process.
        try {
            clsConnAdmin admin(servidorPg());
            admin.comando(QStringLiteral("DROP SCHEMA IF EXISTS %1 CASCADE").arg(m_esquemaPg));
        } catch (...) {
            // A schema left behind is dropped by the next run of the same name.
        }
    }
}

void BaseDatosPrueba::abrir(bool crear)
{
    if (m_conEsquema)
        m_conexion = EsquemaBD::abrir(m_destino, crear);
    else {
        m_conexion = std::make_unique<clsConnAdmin>(m_destino, crear);
        EsquemaBD::instalarFunciones(*m_conexion);
    }
}

void BaseDatosPrueba::reabrir()
{
    // Compared before the reset destroys the object; a ConexionBD pointing elsewhere is left
    // alone.
    const bool enUso = ConexionBD == m_conexion.get();
    m_conexion.reset();
    abrir(false);
    if (enUso)
        ConexionBD = m_conexion.get();
}

std::unique_ptr<clsConnAdmin> BaseDatosPrueba::otraConexion() const
{
    return std::make_unique<clsConnAdmin>(m_destino, false);
}
