/* The column types that recur throughout the schema. */

CREATE DOMAIN D_Key         AS INTEGER NOT NULL;
CREATE DOMAIN D_OptionalKey AS INTEGER;

/* The position of a row in a list that the clerk orders by hand, from 1. */
CREATE DOMAIN D_Position    AS INTEGER;

/* 0 or 1. NULL counts as 0: it is what a window stores for a flag that it has no box for. */
CREATE DOMAIN D_Flag        AS SMALLINT DEFAULT 0 CHECK (VALUE IS NULL OR VALUE IN (0, 1));

/* A row is valid from dStart to dEnd, both included: by default since always and for ever. */
CREATE DOMAIN D_Start       AS DATE DEFAULT '0001-01-01';
CREATE DOMAIN D_End         AS DATE;

/* When a row was inserted, changed or marked as deleted. */
CREATE DOMAIN D_Moment      AS TIMESTAMP;

CREATE DOMAIN D_Code        AS VARCHAR(20);
CREATE DOMAIN D_ShortText   AS VARCHAR(50);
CREATE DOMAIN D_LongText    AS VARCHAR(100);
CREATE DOMAIN D_Note        AS VARCHAR(250);
CREATE DOMAIN D_FiscalCode  AS VARCHAR(16);
CREATE DOMAIN D_SchoolCode  AS VARCHAR(10);
CREATE DOMAIN D_Login       AS VARCHAR(31);
CREATE DOMAIN D_Mark        AS DOUBLE PRECISION;
