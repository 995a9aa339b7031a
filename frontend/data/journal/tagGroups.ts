import { itemAt } from '../list/itemAt';
import { getDb } from '../db/db';
import type { GroupScope, TagGroup } from './types';

/** Numbered groups in the user's order, then those without a position by name. */
export async function listTagGroups(): Promise<TagGroup[]> {
  const db = await getDb();
  return db.select<TagGroup>(
    'SELECT id, name, scope, single FROM tag_groups ORDER BY COALESCE(position, 1000000), name',
  );
}

/** Creates a group after the last one, or returns the one that already bears the name, untouched. */
export async function createTagGroup(name: string, scope: GroupScope = 'both'): Promise<TagGroup> {
  const db = await getDb();
  const trimmed = name.trim();
  await db.execute(
    'INSERT INTO tag_groups (name, scope, position) VALUES ($1, $2, (SELECT COALESCE(MAX(position), 0) + 1 FROM tag_groups)) ON CONFLICT(name) DO NOTHING',
    [trimmed, scope],
  );
  return itemAt(
    await db.select<TagGroup>('SELECT id, name, scope, single FROM tag_groups WHERE name = $1', [trimmed]),
    0,
  );
}

export async function updateTagGroup(group: TagGroup): Promise<void> {
  const db = await getDb();
  await db.execute('UPDATE tag_groups SET name = $1, scope = $2, single = $3 WHERE id = $4', [
    group.name,
    group.scope,
    group.single ? 1 : 0,
    group.id,
  ]);
}

/** Positions 1, 2, 3 ... in list order, written by one statement. */
export async function reorderTagGroups(ids: number[]): Promise<void> {
  if (ids.length === 0) return;
  const db = await getDb();
  await db.execute(
    'UPDATE tag_groups SET position = (SELECT MIN(key) + 1 FROM json_each($1) WHERE value = tag_groups.id) WHERE id IN (SELECT value FROM json_each($1))',
    [JSON.stringify(ids)],
  );
}

/** Adds the groups in one statement; a group whose name exists already stays as it is. */
export async function insertMissingTagGroups(
  groups: ReadonlyArray<Pick<TagGroup, 'name' | 'scope' | 'single'> & { position: number }>,
): Promise<void> {
  const db = await getDb();
  await db.execute(
    `INSERT INTO tag_groups (name, scope, position, single)
     SELECT value->>'name', value->>'scope', value->>'position', value->>'single'
     FROM json_each($1) WHERE true ORDER BY key
     ON CONFLICT(name) DO NOTHING`,
    [JSON.stringify(groups)],
  );
}

/** The group's tags stay, ungrouped. */
export async function deleteTagGroup(id: number): Promise<void> {
  const db = await getDb();
  await db.execute('UPDATE tags SET group_id = NULL WHERE group_id = $1', [id]);
  await db.execute('DELETE FROM tag_groups WHERE id = $1', [id]);
}

/** The groups offered for a trade or a day, in the given order. */
export function groupsForScope(groups: TagGroup[], scope: 'trade' | 'day'): TagGroup[] {
  return groups.filter((group) => group.scope === 'both' || group.scope === scope);
}
