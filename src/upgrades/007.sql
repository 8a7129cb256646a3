-- Version 7: the cost-of-sales views give, per business date and product, the units, the sale value,
-- the unit and total cost, the profit and its percentage.
DROP VIEW CostoVentaFinal;
DROP VIEW CostoVentaEstimado;
-- Cost and profit of the sales, one row per business date and product, over the "Ventas" rows of the
-- sales history. Cantidad is stored negative on sale rows, so units are taken without sign. Venta is
-- the value without tax (SubTotal); Costo Total is units times the unit cost the close stores on each
-- row; Utilidad is Venta less Costo Total and % Utilidad its share of Venta (0 without a sale value).
-- The cost readers total these rows over a period, both dates included, one row per product.
-- CostoVentaFinal costs each row at its final unit cost (Costo).
CREATE VIEW CostoVentaFinal AS
SELECT Fecha AS "Fecha",
       NombreProducto AS "Producto",
       SUM(ABS(COALESCE(Cantidad, 0))) AS "Cantidad",
       SUM(COALESCE(SubTotal, 0)) AS "Venta",
       CASE WHEN SUM(ABS(COALESCE(Cantidad, 0))) = 0 THEN 0
            ELSE SUM(COALESCE(Costo, 0) * ABS(COALESCE(Cantidad, 0))) / SUM(ABS(COALESCE(Cantidad, 0)))
       END AS "Costo Unitario",
       SUM(COALESCE(Costo, 0) * ABS(COALESCE(Cantidad, 0))) AS "Costo Total",
       SUM(COALESCE(SubTotal, 0)) - SUM(COALESCE(Costo, 0) * ABS(COALESCE(Cantidad, 0))) AS "Utilidad",
       CASE WHEN SUM(COALESCE(SubTotal, 0)) = 0 THEN 0
            ELSE 100 * (SUM(COALESCE(SubTotal, 0)) - SUM(COALESCE(Costo, 0) * ABS(COALESCE(Cantidad, 0))))
                 / SUM(COALESCE(SubTotal, 0))
       END AS "% Utilidad"
FROM Rvent
WHERE Concepto = 'Ventas'
GROUP BY Fecha, NombreProducto;

-- CostoVentaEstimado: the same, each row costed at its unit average cost (CostoP).
CREATE VIEW CostoVentaEstimado AS
SELECT Fecha AS "Fecha",
       NombreProducto AS "Producto",
       SUM(ABS(COALESCE(Cantidad, 0))) AS "Cantidad",
       SUM(COALESCE(SubTotal, 0)) AS "Venta",
       CASE WHEN SUM(ABS(COALESCE(Cantidad, 0))) = 0 THEN 0
            ELSE SUM(COALESCE(CostoP, 0) * ABS(COALESCE(Cantidad, 0))) / SUM(ABS(COALESCE(Cantidad, 0)))
       END AS "Costo Unitario",
       SUM(COALESCE(CostoP, 0) * ABS(COALESCE(Cantidad, 0))) AS "Costo Total",
       SUM(COALESCE(SubTotal, 0)) - SUM(COALESCE(CostoP, 0) * ABS(COALESCE(Cantidad, 0))) AS "Utilidad",
       CASE WHEN SUM(COALESCE(SubTotal, 0)) = 0 THEN 0
            ELSE 100 * (SUM(COALESCE(SubTotal, 0)) - SUM(COALESCE(CostoP, 0) * ABS(COALESCE(Cantidad, 0))))
                 / SUM(COALESCE(SubTotal, 0))
       END AS "% Utilidad"
FROM Rvent
WHERE Concepto = 'Ventas'
GROUP BY Fecha, NombreProducto;
