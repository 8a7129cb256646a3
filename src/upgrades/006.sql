-- Version 6: one price row per list and product. Rows that repeat a document and a product are
-- merged into one, under the list's name that sorts first and the highest of their prices; then a
-- unique key keeps two stations from inserting the same price twice.
CREATE TABLE ListaPreciosRepetidos AS
SELECT Documento, MIN(Nombre) AS Nombre, Codigo, MAX(Valor) AS Valor
FROM ListaPrecios
WHERE Documento IS NOT NULL AND Codigo IS NOT NULL
GROUP BY Documento, Codigo
HAVING COUNT(*) > 1;
DELETE FROM ListaPrecios
WHERE EXISTS (SELECT 1 FROM ListaPreciosRepetidos AS R
              WHERE R.Documento = ListaPrecios.Documento AND R.Codigo = ListaPrecios.Codigo);
INSERT INTO ListaPrecios (Documento, Nombre, Codigo, Valor)
SELECT Documento, Nombre, Codigo, Valor FROM ListaPreciosRepetidos;
DROP TABLE ListaPreciosRepetidos;
DROP INDEX IF EXISTS ix_ListaPrecios_Documento_Codigo;
CREATE UNIQUE INDEX IF NOT EXISTS ux_ListaPrecios_Documento_Codigo ON ListaPrecios (Documento, Codigo);
