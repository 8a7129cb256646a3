-- Cash counts and the sales history.
-- Dates are ISO text 'yyyy-MM-dd' (the business date, not the calendar date); times are text.

-- A count is one row per counted denomination followed by sixteen summary rows
-- ("Saldo Inicial", "Saldo Registrado", "Saldo actual", "Diferencia", "Observaciones", ...).
-- Rows are only ever appended and every row is replicated (table code 18) field by field
-- in this column order. On the "Observaciones" row Aprueba carries the handover notes (up to 149 characters).
-- EntrEfectivo: every cash-drawer count and shift handover, one row per denomination or summary concept.
CREATE TABLE EntrEfectivo (
    id @IDENTITY@,
    Concepto TEXT,
    Cantidad INTEGER,
    Valor DOUBLE PRECISION,
    Fecha TEXT,
    Hora TEXT,
    Responsable TEXT,
    Aprueba TEXT
);

CREATE INDEX ix_EntrEfectivo_Fecha_Concepto ON EntrEfectivo (Fecha, Concepto);

-- The kind of row is Concepto; Item classifies the close's rows (running line number of the
-- summary lines, 47.1 taxes, 47.2 sales classes, 67/68 area and category discounts and taxes,
-- 98 diners, 200 by hour, 201 by table or supplier, 202 by area, 203 by category; 0 for rows
-- written during the open day). Number columns default to 0 because readers rely on it:
-- sale rows not yet costed have Costo 0 and rows written during the day have Item 0.
-- The first twelve columns are in the order the central server receives sales-history rows
-- (table code 7); CodigoC, CostoP and CostoPEPS follow them.
-- Rvent: the sales history, one row per figure of a closed day (sales, payments, purchases, totals, cash lines, breakdowns).
CREATE TABLE Rvent (
    id @IDENTITY@,
    Concepto TEXT,
    NombreProducto TEXT,
    Cantidad DOUBLE PRECISION DEFAULT 0,
    Valor DOUBLE PRECISION DEFAULT 0,
    Hora TEXT,
    Fecha TEXT,
    Item DOUBLE PRECISION DEFAULT 0,
    Costo DOUBLE PRECISION DEFAULT 0,
    SubTotal DOUBLE PRECISION DEFAULT 0,
    Codigo TEXT,
    Tercero TEXT,
    CodigoC TEXT,
    CostoP DOUBLE PRECISION DEFAULT 0,
    CostoPEPS DOUBLE PRECISION DEFAULT 0
);

CREATE INDEX ix_Rvent_Fecha_Concepto ON Rvent (Fecha, Concepto);
-- By concept, each concept's rows in date order: a close appends at the end of each concept's range.
CREATE INDEX ix_Rvent_Concepto_Fecha ON Rvent (Concepto, Fecha);

-- The month close appends one batch of rows dated the month's last day; the history repair
-- appends rows of its own (Codigo holding the month "01".."07") and writes the product's
-- totals text into TNpMes. id only gives the rows a key and an order of insertion.
-- RVMes: the month summary of the sales history, one row per concept, product and codes of a month.
CREATE TABLE RVMes (
    id @IDENTITY@,
    Concepto TEXT,
    NombreProducto TEXT,
    Cantidad DOUBLE PRECISION,
    Valor DOUBLE PRECISION,
    Fecha TEXT,
    Codigo TEXT,
    CodigoC TEXT,
    TNpMes TEXT
);

CREATE INDEX ix_RVMes_Fecha ON RVMes (Fecha);
CREATE INDEX ix_RVMes_Concepto_NombreProducto ON RVMes (Concepto, NombreProducto);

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
