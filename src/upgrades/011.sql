-- Version 11: an ingredient's book balance sums its stock movements since its last count; an index
-- by item and date reads just those, whatever the length of the history.
CREATE INDEX IF NOT EXISTS ix_MOVINV_Codigo_Fecha ON MOVINV (Codigo, Fecha);

-- The costs view reads each ingredient's purchases through the item's index, instead of all the
-- stock movements of the history once per ingredient.
DROP VIEW CONSULTACOSTOS;
-- Costs of each ingredient in two parts, so that average = ipromedio + rpromedio and
-- last-in = iueps + rueps. The i-parts come from the item's purchases, the "Compra" movements
-- that the final close posts with the unit price in COSTO: ipromedio is their average price
-- weighted by quantity, iueps the price of the newest one. An item never bought takes its
-- recorded unit cost (INSUMOS.Costo, kept by the recipe editor and goods receipts) as the
-- r-parts instead; an item with purchases has r-parts of 0. No value is ever Null.
-- The open day's purchases count as well, so that the snapshot of a close sees the purchases that
-- close has just posted. Callers that want one ingredient filter by codigo. Category rows are
-- left out.
-- CONSULTACOSTOS: average and last-in unit cost of each ingredient, from its purchases or else from its recorded cost.
CREATE VIEW CONSULTACOSTOS AS
SELECT I.codigo AS codigo,
       I.nombre AS nombre,
       I.medida AS medida,
       COALESCE(I.CostoEstimado, 0.0) AS estimado,
       COALESCE((SELECT CASE WHEN SUM(C.q) > 0 THEN SUM(C.v) / SUM(C.q) ELSE 0.0 END
                 FROM (SELECT SUM(COSTO * Cantidad) AS v, SUM(Cantidad) AS q FROM MOVINV
                       WHERE Codigo = I.codigo AND Concepto = 'Compra' AND Cantidad > 0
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
WHERE LENGTH(I.codigo) > 4;
