#include "PruebaInventario.h"

#include "foundation/db/EsquemaBD.h"

namespace
{

// The journal and its history share one series of IDs, so a row keeps its ID when it is archived.
class IdsMovimientos : public PruebaInventario
{
protected:
    MovimientoInventario mov(const QString& nombre, double cantidad)
    {
        MovimientoInventario m;
        m.Codigo = 10110001;
        m.Nombre = nombre;
        m.Concepto = "Inventario Recibido POS";
        m.Cantidad = cantidad;
        return m;
    }
    QList<qlonglong> ids(const QString& sql)
    {
        QList<qlonglong> lista;
        for (Recordset rs = conn().Query(sql); !rs.Eof(); rs.MoveNext())
            lista << rs.Fields(0).toLongLong();
        return lista;
    }
};

TEST_P(IdsMovimientos, ArchivedRowsKeepTheIdsTheCentralServerWasSent)
{
    insumo("10110001", "LOMO");
    DAO_MovInv dao;
    // Counts of the day before, straight into the history.
    ASSERT_TRUE(dao.RegistrarInventario("10110001", 7));
    historia("10110001", "2026-03-12", "Compra", 3, "LOMO");
    // Three postings of the open day.
    for (const char* nombre : {"LOMO", "LOMO", "LOMO"})
        dao.RegistrarMovimiento(mov(nombre, 1), 0);
    const QList<qlonglong> diario = ids("SELECT ID FROM MOVINVHOY ORDER BY ID");
    ASSERT_EQ(diario.size(), 3);

    dao.setHistoricos();
    EXPECT_EQ(filas("SELECT COUNT(*) FROM MOVINVHOY"), 0);
    EXPECT_EQ(ids("SELECT ID FROM MOVINV WHERE Concepto = 'Inventario Recibido POS' ORDER BY ID"), diario);
    EXPECT_EQ(filas("SELECT COUNT(*) FROM MOVINV"), filas("SELECT COUNT(DISTINCT ID) FROM MOVINV"));
    // Every row queued for the central server names a row of the history by its ID.
    EXPECT_EQ(filas("SELECT COUNT(*) FROM COMUNICACIONES C WHERE C.Tabla = 8 AND C.Funcion = 'A' AND NOT "
                    "EXISTS (SELECT 1 FROM MOVINV M WHERE CAST(M.ID AS TEXT) = C.Campo1)"),
              0);
    // Later rows of either table go on after them.
    dao.RegistrarMovimiento(mov("LOMO", 1), 0);
    EXPECT_GT(conn().Query("SELECT ID FROM MOVINVHOY").Fields(0).toLongLong(), diario.last());
}

TEST_P(IdsMovimientos, AFailedArchiveLeavesBothTablesAsTheyWere)
{
    DAO_MovInv dao;
    historia("10110001", "2026-03-13", "Registro Inventario", 5, "LOMO");
    dao.RegistrarMovimiento(mov("LOMO", 1), 0);
    dao.RegistrarMovimiento(mov("FALLA", 2), 0);
    dao.RegistrarMovimiento(mov("LOMO", 3), 0);
    fallarInsercion("MOVINV", "Nombre", "FALLA");
    EXPECT_ANY_THROW(dao.setHistoricos());
    EXPECT_EQ(filas("SELECT COUNT(*) FROM MOVINVHOY"), 3);
    EXPECT_EQ(filas("SELECT COUNT(*) FROM MOVINV"), 1);
}

TEST_P(IdsMovimientos, TwoStationsPostingNeverShareAnId)
{
    auto otra = bd().otraConexion();
    clsConnAdmin* mia = ConexionBD;
    DAO_MovInv dao;
    for (int i = 0; i < 200; ++i) {
        ConexionBD = mia;
        dao.RegistrarMovimiento(mov("LOMO", 1), 0);
        ConexionBD = otra.get();
        dao.RegistrarMovimiento(mov("RES", 1), 0);
        if (i % 50 == 0)
            historia("10110001", "2026-03-13", "Faltante", 1); // counts take from the same series
    }
    ConexionBD = mia;
    EXPECT_EQ(filas("SELECT COUNT(DISTINCT ID) FROM MOVINVHOY"), 400);
    EXPECT_EQ(filas("SELECT COUNT(*) FROM MOVINVHOY H INNER JOIN MOVINV M ON M.ID = H.ID"), 0);
}

TEST_P(IdsMovimientos, UpgradeStartsTheSeriesPastBothTablesAndOldClashesStillArchive)
{
    // A database of the first version: each table numbered its own rows.
    conn().comando("DROP TABLE CONTADORES_INVENTARIO");
    conn().comando("UPDATE brivanta_version SET valor = '1' WHERE clave = 'esquema'");
    conn().comando("INSERT INTO MOVINV (ID, Codigo, Nombre, Concepto, Fecha, Cantidad) VALUES "
                   "(70, '10110001', 'LOMO', 'Compra', '2026-03-12', 1), "
                   "(12, '10110001', 'LOMO', 'Compra', '2026-03-12', 1)");
    conn().comando("INSERT INTO MOVINVHOY (ID, Codigo, Nombre, Concepto, Fecha, Cantidad) VALUES "
                   "(90, '10110001', 'LOMO', 'Abierto', '2026-03-14', 2), "
                   "(12, '10110001', 'LOMO', 'Abierto', '2026-03-14', 3)");
    EsquemaBD::actualizar(conn());
    EXPECT_EQ(EsquemaBD::versionDe(conn()), EsquemaBD::kVersionActual);

    DAO_MovInv dao;
    EXPECT_EQ(dao.TomarIdMovimiento(), 91);
    // The journal row 12 clashes with a history row: it alone takes a new ID, and nothing is lost.
    dao.setHistoricos();
    EXPECT_EQ(filas("SELECT COUNT(*) FROM MOVINV"), 4);
    EXPECT_EQ(filas("SELECT COUNT(DISTINCT ID) FROM MOVINV"), 4);
    EXPECT_EQ(filas("SELECT COUNT(*) FROM MOVINV WHERE ID = 90 AND Cantidad = 2"), 1);
    EXPECT_EQ(filas("SELECT COUNT(*) FROM MOVINV WHERE ID = 92 AND Cantidad = 3"), 1);
}

INSTANCIAR_POR_MOTOR(IdsMovimientos);

} // namespace
