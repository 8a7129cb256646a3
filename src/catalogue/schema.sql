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
-- The price-list import may add one column per product name at run time. Such columns follow
-- these five, so the list editor shows a party's row from its fourth column on.
-- ListaPrecios: agreement prices, the price each party (by document number) pays for a product.
CREATE TABLE ListaPrecios (
    Documento TEXT,
    Nombre TEXT,
    Codigo TEXT,
    Valor DOUBLE PRECISION,
    idTercero INTEGER
);

CREATE INDEX ix_ListaPrecios_Documento_Codigo ON ListaPrecios (Documento, Codigo);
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

-- placeholder: average unit cost of an item. Taken from its newest daily cost snapshot,
-- which freezes the inventory's average cost at every close (0 before the first close).
CREATE VIEW CostoPromedioInsumos AS
SELECT I.codigo AS codigo,
       COALESCE((SELECT C.CostoP FROM COSTOS C
                 WHERE C.Codigo = I.codigo
                 ORDER BY C.IdRegistro DESC LIMIT 1), 0) AS Costo
FROM INSUMOS I;

-- placeholder: average cost of one unit of a product through its fixed recipe: the sum over its
-- 'FIJO' lines of the line quantity times the ingredient's average unit cost (0 when unknown).
CREATE VIEW CostoPromedioRecetas AS
SELECT R.IdProducto AS codigo,
       SUM(R.cantidad * COALESCE(P.Costo, 0)) AS Costo
FROM RZS R
LEFT JOIN CostoPromedioInsumos P ON P.codigo = R.IdInsumo
WHERE R.tipo = 'FIJO'
GROUP BY R.IdProducto;

-- placeholder: last-in unit cost of an item, as the ingredient master keeps it.
CREATE VIEW CostoFinalInsumos AS
SELECT I.codigo AS codigo,
       COALESCE(I.Costo, 0) AS cValor
FROM INSUMOS I;

-- placeholder: last-in cost of one unit of a product through its fixed recipe: the sum over its
-- 'FIJO' lines of the line quantity times the ingredient's last-in cost (0 when unknown),
-- the same figure the recipe editors show as the recipe total.
CREATE VIEW CostoFinalRecetas AS
SELECT R.IdProducto AS codigo,
       SUM(R.cantidad * COALESCE(I.Costo, 0)) AS Costo
FROM RZS R
LEFT JOIN INSUMOS I ON I.codigo = R.IdInsumo
WHERE R.tipo = 'FIJO'
GROUP BY R.IdProducto;

-- placeholder: current stock of every ingredient counted in an inventory list, for the sold-out
-- check of the order-taking screen (a product is sold out when it or any of its recipe
-- ingredients has TOTAL <= 0. Items counted in no list are never listed, so never sold out).
-- Computed as the balance at the last close, plus the open day's stock movements, less the units
-- of the item sold or sent on remission today and less its units taken today as a side dish.
-- Today's consumption of recipe ingredients is not subtracted: it needs the recursive recipe
-- expansion, which the inventory side posts at the final close.
CREATE VIEW INSUMOSAGOTADOS AS
SELECT I.codigo AS CODIGO,
       COALESCE(I.CantKal, 0)
       + COALESCE((SELECT SUM(M.Cantidad) FROM MOVINVHOY M
                   WHERE M.Codigo = I.codigo), 0)
       - COALESCE((SELECT SUM(ABS(C.Cantidad)) FROM Comandas C
                   WHERE C.CodigoAB = I.codigo
                     AND (C.Concepto = 'Ventas' OR C.Concepto = 'Remision')), 0)
       - COALESCE((SELECT SUM(A.CANTIDAD) FROM Acompanamientos A
                   WHERE CAST(A.CODINSUMO AS TEXT) = I.codigo), 0) AS TOTAL
FROM INSUMOS I
WHERE I.Inventario > 0;
