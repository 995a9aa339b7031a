import { itemAt } from '../list/itemAt';
import { getDb } from '../db/db';
import { formatNumber } from '../stats/format';
import { paletteColor } from './colors';
import type { Tag, TagKind } from './types';

const TAG_COLUMNS = 'id, name, color, group_id, kind, color_to, aliases';

/** Every tag by name; the column's NOCASE collation orders regardless of ASCII case. */
export async function listTags(): Promise<Tag[]> {
  const db = await getDb();
  return db.select<Tag>(`SELECT ${TAG_COLUMNS} FROM tags ORDER BY name`);
}

/** Creates a tag with the next palette colour, or returns the one that already bears the name, untouched. */
export async function createTag(name: string, groupId: number | null = null, kind: TagKind = 'text'): Promise<Tag> {
  const db = await getDb();
  const trimmed = name.trim();
  const { n } = itemAt(await db.select<{ n: number }>('SELECT COUNT(*) AS n FROM tags'), 0);
  await db.execute(
    'INSERT INTO tags (name, color, group_id, kind) VALUES ($1, $2, $3, $4) ON CONFLICT(name) DO NOTHING',
    [trimmed, paletteColor(n), groupId, kind],
  );
  return itemAt(await db.select<Tag>(`SELECT ${TAG_COLUMNS} FROM tags WHERE name = $1`, [trimmed]), 0);
}

/**
 * Adds text tags in one statement, each in the group named `group`; a tag whose name exists already stays as it
 * is. Gives the ids of all of them by the name asked for.
 */
export async function insertMissingTags(
  tags: ReadonlyArray<{ name: string; color: string; group: string }>,
): Promise<Map<string, number>> {
  const db = await getDb();
  await db.execute(
    `INSERT INTO tags (name, color, group_id, kind)
     SELECT value->>'name', value->>'color', (SELECT id FROM tag_groups WHERE name = value->>'group'), 'text'
     FROM json_each($1) WHERE true ORDER BY key
     ON CONFLICT(name) DO NOTHING`,
    [JSON.stringify(tags)],
  );
  // The column's collation finds a tag whose name differs only in ASCII case, as the unique constraint does.
  const found = await db.select<{ wanted: string; id: number }>(
    'SELECT j.value AS wanted, t.id FROM json_each($1) j JOIN tags t ON t.name = j.value',
    [JSON.stringify(tags.map((tag) => tag.name))],
  );
  return new Map(found.map(({ wanted, id }) => [wanted, id]));
}

/** Writes the whole tag; a name that another tag bears fails on the unique constraint. */
export async function updateTag(tag: Tag): Promise<void> {
  const db = await getDb();
  const aliases = tag.aliases?.trim() || null;
  await db.execute(
    'UPDATE tags SET name = $1, color = $2, group_id = $3, kind = $4, color_to = $5, aliases = $6 WHERE id = $7',
    [tag.name, tag.color, tag.group_id, tag.kind, tag.color_to ?? null, aliases, tag.id],
  );
}

export async function deleteTag(id: number): Promise<void> {
  const db = await getDb();
  await db.execute('DELETE FROM note_tags WHERE tag_id = $1', [id]);
  await db.execute('DELETE FROM tags WHERE id = $1', [id]);
}

/** The name; a number tag with a value adds it in the Spanish format ("ATR 35", "ATR 1,5"). */
export function tagLabel(tag: Tag, value?: number | null): string {
  return tag.kind === 'number' && value != null ? `${tag.name} ${formatNumber(value)}` : tag.name;
}

const NUMBER_NAME = /^-?\d+(?:[.,]\d+)?$/;

/**
 * Repairs an older practice of naming number tags by their value: notes carrying such a tag without a value
 * get the number, and the tag takes its group's name unless another tag already bears it.
 */
export async function migrateNumberTags(): Promise<void> {
  const db = await getDb();
  const rows = await db.select<{ id: number; name: string; group: string | null }>(
    `SELECT t.id, t.name, g.name AS "group" FROM tags t LEFT JOIN tag_groups g ON g.id = t.group_id WHERE t.kind = 'number'`,
  );
  for (const row of rows) {
    const name = row.name.trim();
    if (!NUMBER_NAME.test(name)) continue;
    await db.execute('UPDATE note_tags SET value = $1 WHERE tag_id = $2 AND value IS NULL', [
      Number(name.replace(',', '.')),
      row.id,
    ]);
    if (row.group === null) continue;
    // NOCASE makes "name = $1" ignore ASCII case, as the unique constraint does.
    await db.execute(
      'UPDATE tags SET name = $1 WHERE id = $2 AND NOT EXISTS (SELECT 1 FROM tags WHERE name = $1 AND id <> $2)',
      [row.group, row.id],
    );
  }
}
