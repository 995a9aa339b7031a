// @vitest-environment jsdom
// The accounts table's plain elements (`AccountTableRow`) must look exactly like the Mantine components they stand for: same classes,
// data attributes and style declarations, under the app's theme.
import { Group, Stack, Table, Text } from '@mantine/core';
import type { ReactElement } from 'react';
import { beforeAll, describe, expect, it } from 'vitest';
import { themedLook, type Look } from '../../testing/kitLook';
import { stubMediaQueries } from '../../testing/jsdomLayout';
import {
  dimmedXsTextAttributes,
  groupAttributes,
  stackAttributes,
  tableCellClass as cellClass,
  tableRowAttributes as rowAttributes,
} from '../../widgets/kitMarkup';

/** The look of a row drawn in the accounts table, under the app's theme in dark mode. */
function drawn(row: ReactElement): Look {
  return themedLook(
    <Table verticalSpacing="sm" highlightOnHover>
      <Table.Tbody>{row}</Table.Tbody>
    </Table>,
    (container) => container.querySelector('tbody')!.firstElementChild,
  );
}

describe('accounts table markup', () => {
  beforeAll(() => stubMediaQueries(true));

  it('draws a row as the kit does, faded, with its name stack, dimmed text, right-aligned cell and action group', () => {
    expect(
      drawn(
        <tr {...rowAttributes} style={{ opacity: 0.5 }}>
          <td className={cellClass}>
            <div {...stackAttributes(2)}>
              <p {...dimmedXsTextAttributes()}>key</p>
            </div>
          </td>
          <td className={cellClass} style={{ textAlign: 'right' }}>
            3
          </td>
          <td className={cellClass}>
            <div {...groupAttributes({ gap: 'xs' })} />
          </td>
        </tr>,
      ),
    ).toEqual(
      drawn(
        <Table.Tr style={{ opacity: 0.5 }}>
          <Table.Td>
            <Stack gap={2}>
              <Text size="xs" c="dimmed">
                key
              </Text>
            </Stack>
          </Table.Td>
          <Table.Td ta="right">3</Table.Td>
          <Table.Td>
            <Group gap="xs" wrap="nowrap" />
          </Table.Td>
        </Table.Tr>,
      ),
    );
  });
});
