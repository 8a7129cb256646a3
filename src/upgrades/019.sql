-- Version 19: what each day close writes and reads no longer grows with the history.
-- The stock journal's index by item name holds only count differences, the one kind of row found
-- by name. Each day close adds a row per item, and an index by item spreads those rows over a page
-- per item once the history is long: a whole-journal index by name made every close write more
-- pages as the year went on.
DROP INDEX IF EXISTS ix_MOVINV_Nombre;
DROP INDEX IF EXISTS ix_MOVINV_Nombre_Diferencias;
CREATE INDEX ix_MOVINV_Nombre_Diferencias ON MOVINV (Nombre) WHERE Concepto IN ('Faltante', 'Sobrante');

-- The sums of each ingredient's purchases in the history as the last day close left it, so that the
-- daily costs snapshot does not add up every purchase since the first day again. A row stands only
-- while no row has been added to the history since (its highest ID); otherwise the purchases are
-- added up as before. Each close adds the day's purchases to the rows that stand.
-- ComprasCierre: each ingredient's value and quantity bought in the history, as the last day close left them.
CREATE TABLE IF NOT EXISTS ComprasCierre (
    Codigo TEXT PRIMARY KEY,
    Valor DOUBLE PRECISION NOT NULL,
    Cantidad DOUBLE PRECISION NOT NULL,
    HastaId BIGINT NOT NULL
);

DROP VIEW IF EXISTS CONSULTACOSTOS;
-- Costs of each ingredient in two parts, so that average = ipromedio + rpromedio and
-- last-in = iueps + rueps. The i-parts come from the item's purchases, the "Compra" movements
-- that the final close posts with the unit price in COSTO: ipromedio is their average price
-- weighted by quantity, iueps the price of the newest one. An item never bought takes its
-- recorded unit cost (INSUMOS.Costo, kept by the recipe editor and goods receipts) as the
-- r-parts instead; an item with purchases has r-parts of 0. No value is ever Null.
-- The open day's purchases count as well, so that the snapshot of a close sees the purchases that
-- close has just posted. While an ingredient's row of ComprasCierre stands, the history's
-- purchases are read from there instead of added up again. Callers that want one ingredient
-- filter by codigo. Category rows are left out.
-- CONSULTACOSTOS: average and last-in unit cost of each ingredient, from its purchases or else from its recorded cost.
CREATE VIEW CONSULTACOSTOS AS
SELECT I.codigo AS codigo,
       I.nombre AS nombre,
       I.medida AS medida,
       COALESCE(I.CostoEstimado, 0.0) AS estimado,
       COALESCE((SELECT CASE WHEN SUM(C.q) > 0 THEN SUM(C.v) / SUM(C.q) ELSE 0.0 END
                 FROM (SELECT CASE WHEN K.Codigo IS NOT NULL THEN K.Valor
                                   ELSE (SELECT SUM(COSTO * Cantidad) FROM MOVINV
                                         WHERE Codigo = I.codigo AND Concepto = 'Compra' AND Cantidad > 0) END AS v,
                              CASE WHEN K.Codigo IS NOT NULL THEN K.Cantidad
                                   ELSE (SELECT SUM(Cantidad) FROM MOVINV
                                         WHERE Codigo = I.codigo AND Concepto = 'Compra' AND Cantidad > 0) END AS q
                       UNION ALL
                       SELECT SUM(COSTO * Cantidad), SUM(Cantidad) FROM MOVINVHOY
                       WHERE Codigo = I.codigo AND Concepto = 'Compra' AND Cantidad > 0) C), 0.0) AS ipromedio,
       CASE WHEN EXISTS (SELECT 1 FROM MOVINV WHERE Codigo = I.codigo AND Concepto = 'Compra' AND Cantidad > 0)
              OR EXISTS (SELECT 1 FROM MOVINVHOY WHERE Codigo = I.codigo AND Concepto = 'Compra' AND Cantidad > 0)
            THEN 0.0 ELSE COALESCE(I.Costo, 0.0) END AS rpromedio,
       COALESCE((SELECT C.COSTO
                 FROM (SELECT * FROM (SELECT Fecha, ID, COSTO, 1 AS Dia FROM MOVINVHOY
                                      WHERE Codigo = I.codigo AND Concepto = 'Compra' AND Cantidad > 0
                                      ORDER BY Fecha DESC, ID DESC LIMIT 1) H
                       UNION ALL
                       SELECT * FROM (SELECT Fecha, ID, COSTO, 0 AS Dia FROM MOVINV
                                      WHERE Codigo = I.codigo AND Concepto = 'Compra' AND Cantidad > 0
                                      ORDER BY Fecha DESC, ID DESC LIMIT 1) M) C
                 ORDER BY C.Fecha DESC, C.Dia DESC, C.ID DESC
                 LIMIT 1), 0.0) AS iueps,
       CASE WHEN EXISTS (SELECT 1 FROM MOVINV WHERE Codigo = I.codigo AND Concepto = 'Compra' AND Cantidad > 0)
              OR EXISTS (SELECT 1 FROM MOVINVHOY WHERE Codigo = I.codigo AND Concepto = 'Compra' AND Cantidad > 0)
            THEN 0.0 ELSE COALESCE(I.Costo, 0.0) END AS rueps
FROM INSUMOS I
LEFT JOIN ComprasCierre K ON K.Codigo = I.codigo AND K.HastaId = (SELECT COALESCE(MAX(H.ID), 0) FROM MOVINV H)
WHERE LENGTH(I.codigo) > 4;
