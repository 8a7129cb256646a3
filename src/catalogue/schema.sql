-- Product catalogue, recipes, agreement prices and preference notes.
-- Yes/no columns hold 0 or 1. Product and ingredient codes are texts of decimal digits without
-- leading zeros: the ingredient master keeps its codes as text and every join between a recipe
-- line, a product and an ingredient compares codes as text.
-- PRODUCTOS (code 2) and RZS (code 3) are copied to the central server field by field,
-- so their column order must not change.

-- The row named '*' is never a product: every list for the screens leaves it out.
-- Categoria 'NN' marks a product that is not sold. A category may carry its group in front,
-- written 'GROUP >CATEGORY'. ImpX n joins the product to the settings row 'Impuesto' || n.
-- Under the common tax regime PrecioUnidad includes the tax, except in retail mode.
-- Actualiza 'X' marks a row written on this station and not yet replicated.
-- PRODUCTOS: every sellable product with its prices, tax, preparation area, picture and sale block.
CREATE TABLE PRODUCTOS (
    CodigoAB TEXT PRIMARY KEY,
    NombreProducto TEXT,
    PrecioUnidad DOUBLE PRECISION,
    Precio1 DOUBLE PRECISION,
    Precio2 DOUBLE PRECISION,
    Precio3 DOUBLE PRECISION,
    Precio4 DOUBLE PRECISION,
    Precio5 DOUBLE PRECISION,
    Precio6 DOUBLE PRECISION,
    Precio7 DOUBLE PRECISION,
    Precio8 DOUBLE PRECISION,
    Precio9 DOUBLE PRECISION,
    Categoria TEXT,
    Negocio TEXT,
    ImpX INTEGER,
    ImpVr DOUBLE PRECISION,
    CodigoBarras TEXT,
    Imagen @BINARY@,
    Bloquear INTEGER DEFAULT 0,
    Actualiza TEXT
);

CREATE INDEX ix_PRODUCTOS_NombreProducto ON PRODUCTOS (NombreProducto);
CREATE INDEX ix_PRODUCTOS_Categoria ON PRODUCTOS (Categoria);
CREATE INDEX ix_PRODUCTOS_CodigoBarras ON PRODUCTOS (CodigoBarras);

-- MARCA_CATALOGO: one row whose Marca grows with every change of the selling catalogue (a product
-- or a recipe line added, changed or removed, at any station), counted by the database itself. An
-- open station compares it with the mark its catalogue was loaded at, and loads it again when they
-- differ. Not replicated.
CREATE TABLE MARCA_CATALOGO (
    Id INTEGER PRIMARY KEY,
    Marca BIGINT NOT NULL DEFAULT 0
);

-- One table holds every kind of recipe line, told apart by tipo:
--   'FIJO'        each unit sold of IdProducto consumes cantidad (in medida) of IdInsumo,
--   'VARIABLE n'  IdInsumo is a side-dish choice of group n of the product, named NombreGrupo,
--   'RELACION'    a relation kept from the ingredient's side,
--   'PRODUCTO'    composite product by names only: producto contains cantidad of insumo,
--                 the code columns stay empty.
-- The codes are text so that they join the ingredient and product codes directly.
-- Actualiza 'B' means the ingredient is blocked as a side dish (on every line of that ingredient).
-- 'X' or empty means it is offered.
-- RZS: recipe lines of products: fixed ingredients, side-dish choices, relations and composite lines.
CREATE TABLE RZS (
    IdProducto TEXT,
    IdInsumo TEXT,
    producto TEXT,
    insumo TEXT,
    cantidad DOUBLE PRECISION,
    medida TEXT,
    tipo TEXT,
    NombreGrupo TEXT,
    Actualiza TEXT
);

CREATE INDEX ix_RZS_IdProducto_tipo ON RZS (IdProducto, tipo);
CREATE INDEX ix_RZS_IdInsumo ON RZS (IdInsumo);
CREATE INDEX ix_RZS_producto ON RZS (producto);

-- A price row holds Documento, Nombre, Codigo and Valor. A list row written by the list editor
-- holds only idTercero and Nombre. A bare party row only Documento and Nombre.
-- A list has at most one price row per product: the unique key refuses a second one even when two
-- stations write the same price at once.
-- ListaPrecios: agreement prices, the price each party (by document number) pays for a product.
CREATE TABLE ListaPrecios (
    Documento TEXT,
    Nombre TEXT,
    Codigo TEXT,
    Valor DOUBLE PRECISION,
    idTercero INTEGER
);

CREATE UNIQUE INDEX ux_ListaPrecios_Documento_Codigo ON ListaPrecios (Documento, Codigo);
CREATE INDEX ix_ListaPrecios_idTercero ON ListaPrecios (idTercero);

-- The notes are inserted without a column list, so the order of the two columns is fixed.
-- Categoria holds either a product name or a category name. The same note may stand twice.
-- Not replicated: each site keeps its own notes.
-- PREFERENCIASX: preference notes offered for an order line, kept per product name or per category.
CREATE TABLE PREFERENCIASX (
    Categoria TEXT,
    Preferencia TEXT
);

CREATE INDEX ix_PREFERENCIASX_Categoria ON PREFERENCIASX (Categoria);

-- Costs asked for one code at a time (WHERE codigo = '<code>'). codigo is text on every view.
-- The day close takes the recipe-based cost first and falls back to the item's own cost.
-- A recipe line's quantity is in the unit the item is costed in, so a line costs its quantity
-- times the item's unit cost, as the recipe editors and the recipe expansion count it.

-- CostoPromedioInsumos: average unit cost of an item: its newest daily cost snapshot (the
-- inventory's average cost frozen at each close); before the first close, or with a zero
-- average, the unit cost the ingredient master records.
CREATE VIEW CostoPromedioInsumos AS
SELECT I.codigo AS codigo,
       COALESCE(NULLIF((SELECT C.CostoP FROM COSTOS C
                        WHERE C.Codigo = I.codigo
                        ORDER BY C.IdRegistro DESC LIMIT 1), 0), I.Costo, 0) AS Costo
FROM INSUMOS I;

-- CostoPromedioRecetas: average cost of one unit of a product through its fixed recipe: the sum
-- over its 'FIJO' lines of the line quantity times the ingredient's average unit cost (0 for an
-- ingredient missing from the master).
CREATE VIEW CostoPromedioRecetas AS
SELECT R.IdProducto AS codigo,
       SUM(COALESCE(R.cantidad, 0) * COALESCE(P.Costo, 0)) AS Costo
FROM RZS R
LEFT JOIN CostoPromedioInsumos P ON P.codigo = R.IdInsumo
WHERE R.tipo = 'FIJO'
GROUP BY R.IdProducto;

-- CostoFinalInsumos: last-in unit cost of an item, as the ingredient master keeps it.
CREATE VIEW CostoFinalInsumos AS
SELECT I.codigo AS codigo,
       COALESCE(I.Costo, 0) AS cValor
FROM INSUMOS I;

-- CostoFinalRecetas: last-in cost of one unit of a product through its fixed recipe: the sum over
-- its 'FIJO' lines of the line quantity times the ingredient's last-in unit cost (0 when unknown),
-- the same figure the recipe editors show as the recipe total.
CREATE VIEW CostoFinalRecetas AS
SELECT R.IdProducto AS codigo,
       SUM(COALESCE(R.cantidad, 0) * COALESCE(I.Costo, 0)) AS Costo
FROM RZS R
LEFT JOIN INSUMOS I ON I.codigo = R.IdInsumo
WHERE R.tipo = 'FIJO'
GROUP BY R.IdProducto;

-- INSUMOSAGOTADOS: current stock (TOTAL) of every ingredient counted in an inventory list, for the
-- sold-out check of the order-taking screen: a product is sold out when it or any of its recipe
-- ingredients has TOTAL <= 0; items counted in no list are never listed, so never sold out.
-- Sales reach the stock journal only at the final close, so the open day's sales are taken off
-- here: the balance at the last close, plus the open day's stock movements, less the units sold
-- or sent on remission of an item that is sold as itself (no fixed recipe), less the fixed-recipe
-- quantities of the open day's sales (one level down: an ingredient reached through an
-- intermediate item is taken off at the close), less the units taken today as side dishes (but
-- a courtesy's, which went into the journal when it was given).
-- Goods-document lines of the journal count with their direction, as in the inventory's
-- SaldoInsumosUltimoCierre (see src/inventory/schema.sql): a remission sent takes stock out.
CREATE VIEW INSUMOSAGOTADOS AS
SELECT I.codigo AS CODIGO,
       COALESCE(I.CantKal, 0)
       + COALESCE((SELECT SUM(CASE WHEN M.Concepto = 'Recibo' THEN ABS(M.Cantidad)
                                   WHEN M.Concepto = 'Remision' THEN
                                        CASE WHEN M.IdTercero <> ''
                                              AND M.IdTercero = (SELECT S.DESCRIPCION FROM XX0100 S
                                                                 WHERE UPPER(S.NOMBRE) = 'NUMERO IDENTIFICACION'
                                                                 ORDER BY S.Id LIMIT 1)
                                              AND M.SyA <> ''
                                              AND M.SyA = (SELECT S.DESCRIPCION FROM XX0100 S
                                                           WHERE UPPER(S.NOMBRE) = 'CODIGO SERVIDOR'
                                                           ORDER BY S.Id LIMIT 1)
                                             THEN ABS(M.Cantidad) ELSE -ABS(M.Cantidad) END
                                   ELSE M.Cantidad END)
                   FROM MOVINVHOY M
                   WHERE M.Codigo = I.codigo), 0)
       - COALESCE((SELECT SUM(ABS(C.Cantidad)) FROM Comandas C
                   WHERE C.CodigoAB = I.codigo
                     AND (C.Concepto = 'Ventas' OR C.Concepto = 'Remision')
                     AND NOT EXISTS (SELECT 1 FROM RZS F
                                     WHERE F.IdProducto = C.CodigoAB AND F.tipo = 'FIJO')), 0)
       - COALESCE((SELECT SUM(ABS(C.Cantidad) * COALESCE(R.cantidad, 0)) FROM Comandas C
                   INNER JOIN RZS R ON R.IdProducto = C.CodigoAB AND R.tipo = 'FIJO'
                   WHERE R.IdInsumo = I.codigo
                     AND (C.Concepto = 'Ventas' OR C.Concepto = 'Remision')), 0)
       - COALESCE((SELECT SUM(A.CANTIDAD) FROM Acompanamientos A
                   WHERE CAST(A.CODINSUMO AS TEXT) = I.codigo
                     AND NOT EXISTS (SELECT 1 FROM Comandas L
                                     WHERE L.IdComanda = A.IDCOMANDA AND L.Estado = 'Cortesia')), 0) AS TOTAL
FROM INSUMOS I
WHERE I.Inventario > 0;
