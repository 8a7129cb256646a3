-- Version 2: one ID space for the stock journal (MOVINVHOY) and its history (MOVINV), drawn from
-- the counter row "Movimientos", which starts past the highest ID either table holds. Also the row
-- "Listas" that serialises the naming of new inventory lists. Harmless on a database just created.
CREATE TABLE IF NOT EXISTS CONTADORES_INVENTARIO (
    Nombre TEXT PRIMARY KEY,
    Ultimo BIGINT NOT NULL DEFAULT 0
);

INSERT INTO CONTADORES_INVENTARIO (Nombre, Ultimo)
SELECT 'Movimientos', 0 WHERE NOT EXISTS (SELECT 1 FROM CONTADORES_INVENTARIO WHERE Nombre = 'Movimientos');

INSERT INTO CONTADORES_INVENTARIO (Nombre, Ultimo)
SELECT 'Listas', 0 WHERE NOT EXISTS (SELECT 1 FROM CONTADORES_INVENTARIO WHERE Nombre = 'Listas');

UPDATE CONTADORES_INVENTARIO
SET Ultimo = (SELECT MAX(T.N) FROM (SELECT Ultimo AS N FROM CONTADORES_INVENTARIO WHERE Nombre = 'Movimientos'
                                    UNION ALL SELECT COALESCE(MAX(ID), 0) FROM MOVINVHOY
                                    UNION ALL SELECT COALESCE(MAX(ID), 0) FROM MOVINV) T)
WHERE Nombre = 'Movimientos';
