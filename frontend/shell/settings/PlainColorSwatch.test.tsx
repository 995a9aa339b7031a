// @vitest-environment jsdom
// The plain swatch must look exactly like the kit's ColorSwatch: same elements, classes, data attributes and styles.
import { ColorSwatch, MantineProvider } from '@mantine/core';
import { cleanup, render } from '@testing-library/react';
import type { ReactElement } from 'react';
import { beforeAll, describe, expect, it } from 'vitest';
import { defaultColors } from '../../data/db/keys';
import { stubMediaQueries } from '../../testing/jsdomLayout';
import { buildTheme } from '../theme/theme';
import { PlainColorSwatch } from './PlainColorSwatch';

function lookOf(element: Element): unknown {
  const style = (element as HTMLElement).style;
  return {
    tag: element.tagName,
    classes: [...element.classList].sort(),
    style: Array.from({ length: style.length }, (_, i) => `${style[i]}: ${style.getPropertyValue(style[i]!)}`).sort(),
    attributes: element
      .getAttributeNames()
      .filter((name) => name !== 'class' && name !== 'style')
      .map((name) => `${name}=${element.getAttribute(name)}`)
      .sort(),
    children: [...element.children].map(lookOf),
  };
}

function drawn(element: ReactElement): unknown {
  const { container } = render(
    <MantineProvider theme={buildTheme(defaultColors)} forceColorScheme="dark">
      {element}
    </MantineProvider>,
  );
  const look = lookOf(container.querySelector('.mantine-ColorSwatch-root')!);
  cleanup();
  return look;
}

describe('PlainColorSwatch', () => {
  beforeAll(() => stubMediaQueries(true));

  it.each([
    { color: '#12b886', size: 12 },
    { color: 'var(--mantine-color-red-5)', size: 22 },
  ])('draws $color at $size px as the kit does', ({ color, size }) => {
    expect(drawn(<PlainColorSwatch color={color} size={size} />)).toEqual(
      drawn(<ColorSwatch component="div" color={color} size={size} />),
    );
  });
});
