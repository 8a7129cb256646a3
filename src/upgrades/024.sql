-- Version 24: the catalogue's change mark (MARCA_CATALOGO, one row). The database counts every change
-- of PRODUCTOS and RZS in it (the triggers are each engine's own, in 024-sqlite.sql and
-- 024-postgresql.sql), so that an open station learns of a price, a product or a side dish changed
-- at another station before its next sale, by reading one row.
CREATE TABLE IF NOT EXISTS MARCA_CATALOGO (
    Id INTEGER PRIMARY KEY,
    Marca BIGINT NOT NULL DEFAULT 0
);

INSERT INTO MARCA_CATALOGO (Id, Marca) SELECT 1, 0 WHERE NOT EXISTS (SELECT 1 FROM MARCA_CATALOGO WHERE Id = 1);
